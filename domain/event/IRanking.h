#pragma once

#include <memory>
#include <vector>

#include "domain/event/Rewards.h"

namespace VRDA::Domain::Event {

// The ranking of all players: its top and the part around the player.
class IRanking {
public:
    virtual ~IRanking() = default;
    virtual const std::vector<RankingUser>& Top100() const = 0;
    virtual const std::vector<RankingUser>& AroundPlayer100() const = 0;
};

class RankingFactory {
public:
    RankingFactory() = delete;

    static std::shared_ptr<const IRanking> Create(std::vector<RankingUser> top100,
                                                  std::vector<RankingUser> aroundPlayer100);

private:
    class RankingImpl;
};

}  // namespace VRDA::Domain::Event
