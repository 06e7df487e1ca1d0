#pragma once

#include <utility>
#include <vector>

#include "domain/ResourceCode.h"
#include "domain/event/Grade.h"
#include "domain/event/Point.h"
#include "domain/event/Quantity.h"
#include "domain/event/Rank.h"
#include "domain/event/RewardName.h"
#include "domain/event/TopPercent.h"
#include "domain/player/Name.h"
#include "domain/player/Rank.h"
#include "domain/reward/Type.h"

// The rewards of an event and the players of its ranking.
namespace VRDA::Domain::Event {

class Reward {
public:
    Reward(Domain::Reward::Type rewardType, Event::RewardName rewardName, Event::Quantity quantity,
           Domain::ResourceCode resourceCode)
        : m_rewardType(rewardType),
          m_rewardName(std::move(rewardName)),
          m_quantity(quantity),
          m_resourceCode(std::move(resourceCode)) {}

    Domain::Reward::Type RewardType() const noexcept { return m_rewardType; }
    const Event::RewardName& RewardName() const noexcept { return m_rewardName; }
    Event::Quantity Quantity() const noexcept { return m_quantity; }
    const Domain::ResourceCode& ResourceCode() const noexcept { return m_resourceCode; }

private:
    Domain::Reward::Type m_rewardType;
    Event::RewardName m_rewardName;
    Event::Quantity m_quantity;
    Domain::ResourceCode m_resourceCode;
};

// A reward given when the player's event points reach Require.
class PointReward : public Reward {
public:
    PointReward(Domain::Reward::Type rewardType, Event::RewardName rewardName, Event::Quantity quantity,
                Domain::ResourceCode resourceCode, Point require, bool isAcquired)
        : Reward(rewardType, std::move(rewardName), quantity, std::move(resourceCode)),
          m_require(require),
          m_isAcquired(isAcquired) {}

    Point Require() const noexcept { return m_require; }
    // The player's total event points have reached Require.
    bool IsAcquired() const noexcept { return m_isAcquired; }

private:
    Point m_require;
    bool m_isAcquired;
};

// A reward of an intruder fight, with its bonus.
class OutbreakReward : public Reward {
public:
    OutbreakReward(Domain::Reward::Type rewardType, Event::RewardName rewardName, Event::Quantity quantity,
                   Domain::ResourceCode resourceCode, Event::Quantity bonusQuantity)
        : Reward(rewardType, std::move(rewardName), quantity, std::move(resourceCode)),
          m_bonusQuantity(bonusQuantity) {}

    Event::Quantity BonusQuantity() const noexcept { return m_bonusQuantity; }

private:
    Event::Quantity m_bonusQuantity;
};

// The rewards for the players whose final rank lies in one band of the ranking.
class RankingReward {
public:
    RankingReward(Point border, Rank bottom, Rank top, Event::TopPercent topPercent, Event::Grade grade,
                  std::vector<Reward> rewards)
        : m_border(border),
          m_bottom(bottom),
          m_top(top),
          m_topPercent(topPercent),
          m_grade(grade),
          m_rewards(std::move(rewards)) {}

    // The event points of the border; 0 when the server gives none.
    Point Border() const noexcept { return m_border; }
    // The lower and the upper rank of the band; both 0 when the server gives none.
    Rank Bottom() const noexcept { return m_bottom; }
    Rank Top() const noexcept { return m_top; }
    Event::TopPercent TopPercent() const noexcept { return m_topPercent; }
    Event::Grade Grade() const noexcept { return m_grade; }
    const std::vector<Reward>& Rewards() const noexcept { return m_rewards; }

private:
    Point m_border;
    Rank m_bottom;
    Rank m_top;
    Event::TopPercent m_topPercent;
    Event::Grade m_grade;
    std::vector<Reward> m_rewards;
};

// One player of the ranking.
class RankingUser {
public:
    RankingUser(Point acquired, Event::Rank rank, Player::Name name, Player::Rank playerRank,
                Domain::ResourceCode leaderCardIconResourceCode)
        : m_acquired(acquired),
          m_rank(rank),
          m_name(std::move(name)),
          m_playerRank(playerRank),
          m_leaderCardIconResourceCode(std::move(leaderCardIconResourceCode)) {}

    Point Acquired() const noexcept { return m_acquired; }
    Event::Rank Rank() const noexcept { return m_rank; }
    const Player::Name& Name() const noexcept { return m_name; }
    Player::Rank PlayerRank() const noexcept { return m_playerRank; }
    // The icon of the player's leader card.
    const Domain::ResourceCode& LeaderCardIconResourceCode() const noexcept {
        return m_leaderCardIconResourceCode;
    }

private:
    Point m_acquired;
    Event::Rank m_rank;
    Player::Name m_name;
    Player::Rank m_playerRank;
    Domain::ResourceCode m_leaderCardIconResourceCode;
};

}  // namespace VRDA::Domain::Event
