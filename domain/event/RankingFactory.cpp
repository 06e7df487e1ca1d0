/*
 * Wraps two ranking lists in one shared read-only object, moving them in from the caller and
 * handing them out by reference.
 */
#include <utility>

#include "domain/event/IRanking.h"

namespace VRDA::Domain::Event {

class RankingFactory::RankingImpl final : public IRanking {
public:
    RankingImpl(std::vector<RankingUser> top100, std::vector<RankingUser> aroundPlayer100)
        : m_top100(std::move(top100)), m_aroundPlayer100(std::move(aroundPlayer100)) {}

    const std::vector<RankingUser>& Top100() const override { return m_top100; }
    const std::vector<RankingUser>& AroundPlayer100() const override { return m_aroundPlayer100; }

private:
    std::vector<RankingUser> m_top100;
    std::vector<RankingUser> m_aroundPlayer100;
};

// Neither list is sorted, shortened or compared with the other, so readers see the order and
// length the caller gave.
std::shared_ptr<const IRanking> RankingFactory::Create(std::vector<RankingUser> top100,
                                                       std::vector<RankingUser> aroundPlayer100) {
    return std::make_shared<const RankingImpl>(std::move(top100), std::move(aroundPlayer100));
}

}  // namespace VRDA::Domain::Event
