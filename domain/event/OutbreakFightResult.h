/*
 * Carries the outcome of a finished attempt to its readers as one value. Everything comes in
 * through the constructor and there are no setters, so a result is complete as soon as it exists.
 * Lists and the player's result are handed out by reference, flags and points by value. Only the
 * combined overflow answer is derived; the rest is returned as given.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/event/Point.h"
#include "domain/event/Rewards.h"
#include "domain/story/IEpisode.h"
#include "domain/training/IResultFighter.h"
#include "domain/training/IResultPlayer.h"

namespace VRDA::Domain::Event {

// What a finished attempt at an intruder fight gave.
class OutbreakFightResult {
public:
    // The two flags are neighbours of one type, and so are the three points, so a swap at the call
    // still compiles. The order is item before card, then change, bonus and total.
    OutbreakFightResult(std::vector<std::shared_ptr<const Story::IEpisode>> episodes,
                        std::vector<OutbreakReward> outbreakRewards,
                        std::vector<std::shared_ptr<const Training::IResultFighter>> resultFighters,
                        std::shared_ptr<const Training::IResultPlayer> resultPlayer, bool isOverflowItem,
                        bool isOverflowCard, std::vector<PointReward> pointRewards, Point changePoint,
                        Point bonusPoint, Point totalPoint)
        : m_episodes(std::move(episodes)),
          m_outbreakRewards(std::move(outbreakRewards)),
          m_resultFighters(std::move(resultFighters)),
          m_resultPlayer(std::move(resultPlayer)),
          m_isOverflowItem(isOverflowItem),
          m_isOverflowCard(isOverflowCard),
          m_pointRewards(std::move(pointRewards)),
          m_changePoint(changePoint),
          m_bonusPoint(bonusPoint),
          m_totalPoint(totalPoint) {}

    // The episodes the fight unlocked.
    const std::vector<std::shared_ptr<const Story::IEpisode>>& Episodes() const noexcept {
        // The reference is into this result: copy the list, or keep the result alive, to use it
        // later.
        return m_episodes;
    }
    const std::vector<OutbreakReward>& OutbreakRewards() const noexcept { return m_outbreakRewards; }
    const std::vector<std::shared_ptr<const Training::IResultFighter>>& ResultFighters() const noexcept {
        return m_resultFighters;
    }
    const std::shared_ptr<const Training::IResultPlayer>& ResultPlayer() const noexcept {
        return m_resultPlayer;
    }
    // Rewards that did not fit went to the present box.
    bool IsOverflowItem() const noexcept { return m_isOverflowItem; }
    bool IsOverflowCard() const noexcept { return m_isOverflowCard; }
    // One overflow of either kind is enough: item false and card true gives true.
    bool IsOverflowReward() const noexcept { return m_isOverflowItem || m_isOverflowCard; }
    // The point rewards this fight reached.
    const std::vector<PointReward>& PointRewards() const noexcept { return m_pointRewards; }
    // The points the fight earned, their bonus, and the player's event points after it.
    Point ChangePoint() const noexcept { return m_changePoint; }
    Point BonusPoint() const noexcept { return m_bonusPoint; }
    // Stored as given, not summed here: with a change of 120, a bonus of 30 and a total of 900
    // this returns 900, since the total also covers points earned earlier.
    Point TotalPoint() const noexcept { return m_totalPoint; }

private:
    std::vector<std::shared_ptr<const Story::IEpisode>> m_episodes;
    std::vector<OutbreakReward> m_outbreakRewards;
    std::vector<std::shared_ptr<const Training::IResultFighter>> m_resultFighters;
    // Not tested for null here, so a null passed to the constructor reaches the reader.
    std::shared_ptr<const Training::IResultPlayer> m_resultPlayer;
    bool m_isOverflowItem;
    bool m_isOverflowCard;
    std::vector<PointReward> m_pointRewards;
    Point m_changePoint;
    Point m_bonusPoint;
    Point m_totalPoint;
};

}  // namespace VRDA::Domain::Event
