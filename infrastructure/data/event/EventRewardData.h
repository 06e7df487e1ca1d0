#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/event/RewardData.h"

namespace VRDA::Infrastructure::Data::Event {

// The reward dialog of the event top.
class EventRewardData final {
public:
    // The rewards of one band of ranking positions.
    class RankingRewardData final {
    public:
        // The band's medal. There is no 0.
        enum class Grade : std::int32_t { Gold = 1, Silver = 2, Bronze = 3, White = 4 };

        RankingRewardData(List<RewardData> rewardList, std::int32_t borderPoint, std::int32_t rankTop,
                          std::int32_t rankBottom, Grade grade, float topPercent)
            : m_rewardList(std::move(rewardList)),
              m_borderPoint(borderPoint),
              m_rankTop(rankTop),
              m_rankBottom(rankBottom),
              m_gradeType(grade),
              m_topPercent(topPercent) {}

        const List<RewardData>& RewardList() const noexcept { return m_rewardList; }
        // The event points at the band's border, as the server reports them.
        std::int32_t BorderPoint() const noexcept { return m_borderPoint; }
        // The best and the worst position of the band.
        std::int32_t RankTop() const noexcept { return m_rankTop; }
        std::int32_t RankBottom() const noexcept { return m_rankBottom; }
        Grade GradeType() const noexcept { return m_gradeType; }
        // The band as a top percentage.
        float TopPercent() const noexcept { return m_topPercent; }

    private:
        List<RewardData> m_rewardList;
        std::int32_t m_borderPoint;
        std::int32_t m_rankTop;
        std::int32_t m_rankBottom;
        Grade m_gradeType;
        float m_topPercent;
    };

    // One point reward.
    class PointRewardData final {
    public:
        PointRewardData(Shared<RewardData> reward, std::int32_t eventPoint, bool isObtained)
            : m_reward(std::move(reward)), m_eventPoint(eventPoint), m_isObtained(isObtained) {}

        const Shared<RewardData>& Reward() const noexcept { return m_reward; }
        // The event points that earn it.
        std::int32_t EventPoint() const noexcept { return m_eventPoint; }
        // The player has earned it already.
        bool IsObtained() const noexcept { return m_isObtained; }

    private:
        Shared<RewardData> m_reward;
        std::int32_t m_eventPoint;
        bool m_isObtained;
    };

    EventRewardData(std::int32_t rank, std::int32_t eventPoint, List<RankingRewardData> rankingRewardList,
                    List<PointRewardData> pointRewardList)
        : m_rank(rank),
          m_eventPoint(eventPoint),
          m_rankingRewardList(std::move(rankingRewardList)),
          m_pointRewardList(std::move(pointRewardList)) {}

    // The player's position; 0 or less before the player has entered.
    std::int32_t Rank() const noexcept { return m_rank; }
    std::int32_t EventPoint() const noexcept { return m_eventPoint; }
    // One entry per ranking band.
    const List<RankingRewardData>& RankingRewardList() const noexcept { return m_rankingRewardList; }
    // One entry per point reward.
    const List<PointRewardData>& PointRewardList() const noexcept { return m_pointRewardList; }
    bool IsEntry() const noexcept { return m_rank > 0; }

private:
    std::int32_t m_rank;
    std::int32_t m_eventPoint;
    List<RankingRewardData> m_rankingRewardList;
    List<PointRewardData> m_pointRewardList;
};

}  // namespace VRDA::Infrastructure::Data::Event
