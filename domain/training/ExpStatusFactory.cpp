/*
 * Provides the immutable IExpStatus, a snapshot of three experience values that are stored
 * independently and not compared with each other.
 */
#include "domain/training/IExpStatus.h"

namespace VRDA::Domain::Training {

class ExpStatusFactory::ExpStatusImpl final : public IExpStatus {
public:
    ExpStatusImpl(Training::Exp nextExp, Training::Exp minExp, Training::Exp maxExp) noexcept
        : m_nextExp(nextExp), m_minExp(minExp), m_maxExp(maxExp) {}

    Training::Exp NextExp() const override { return m_nextExp; }
    Training::Exp MinExp() const override { return m_minExp; }
    Training::Exp MaxExp() const override { return m_maxExp; }

private:
    Training::Exp m_nextExp;
    Training::Exp m_minExp;
    Training::Exp m_maxExp;
};

// All three parameters have the same type, so the compiler won't notice a swapped order: next,
// then minimum, then maximum.
std::shared_ptr<const IExpStatus> ExpStatusFactory::Create(Training::Exp nextExp, Training::Exp minExp,
                                                           Training::Exp maxExp) {
    return std::make_shared<const ExpStatusImpl>(nextExp, minExp, maxExp);
}

}  // namespace VRDA::Domain::Training
