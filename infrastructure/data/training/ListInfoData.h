#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/EventBannerData.h"
#include "infrastructure/data/training/TrainingData.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::Training {

// The training list.
class ListInfoData final {
public:
    // The numbers of the domain's campaign attribute; there is no zero.
    enum class Campaign : std::int32_t { Exp = 1, Intimacy = 2, FightStar = 3, LimitBreakMaterial = 4 };

    // The end date of the trespassing fights comes last.
    ListInfoData(List<TrainingData> dailyTrainingList, List<TrainingData> limitedTrainingList,
                 std::vector<Campaign> campaignList, List<EventBannerData> eventBannerList,
                 std::string teamImageResourceId, Platform::DateTime trespassingFightEndDate)
        : m_dailyTrainingList(std::move(dailyTrainingList)),
          m_limitedTrainingList(std::move(limitedTrainingList)),
          m_campaignList(std::move(campaignList)),
          m_trespassingFightEndDate(trespassingFightEndDate),
          m_eventBannerList(std::move(eventBannerList)),
          m_teamImageResourceId(std::move(teamImageResourceId)) {}

    // Runs in progress first, then by difficulty from Easy to Expart.
    const List<TrainingData>& DailyTrainingList() const noexcept { return m_dailyTrainingList; }
    const List<TrainingData>& LimitedTrainingList() const noexcept { return m_limitedTrainingList; }
    const std::vector<Campaign>& CampaignList() const noexcept { return m_campaignList; }
    // When the active event's trespassing fights end; the default (zero) date when no event sets one.
    // The list offers the trespassing fight only while this lies after the game clock's now.
    Platform::DateTime TrespassingFightEndDate() const noexcept { return m_trespassingFightEndDate; }
    const List<EventBannerData>& EventBannerList() const noexcept { return m_eventBannerList; }
    const std::string& TeamImageResourceId() const noexcept { return m_teamImageResourceId; }

private:
    List<TrainingData> m_dailyTrainingList;
    List<TrainingData> m_limitedTrainingList;
    std::vector<Campaign> m_campaignList;
    Platform::DateTime m_trespassingFightEndDate;
    List<EventBannerData> m_eventBannerList;
    std::string m_teamImageResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Training
