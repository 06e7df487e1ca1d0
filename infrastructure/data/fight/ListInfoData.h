#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fight/EventBannerData.h"
#include "infrastructure/data/fight/FightInfoData.h"
#include "infrastructure/data/item/ItemData.h"

namespace VRDA::Infrastructure::Data::Fight {

// The day's fight list.
class ListInfoData final {
public:
    // The numbers of the domain's campaign attribute; there is no zero.
    enum class Campaign : std::int32_t { Exp = 1, Intimacy = 2, FightStar = 3, LimitBreakMaterial = 4 };
    enum class DayOfTheWeek : std::int32_t {
        Non = 0,
        Monday = 1,
        Tuesday = 2,
        Wednesday = 3,
        Thursday = 4,
        Friday = 5,
        Saturday = 6,
        Sunday = 7,
    };

    ListInfoData(List<FightInfoData> dailyFightList, List<EventBannerData> eventBannerList,
                 List<Item::ItemData> dropItemList, std::vector<Campaign> campaignList, DayOfTheWeek dayType)
        : m_dailyFightList(std::move(dailyFightList)),
          m_eventBannerList(std::move(eventBannerList)),
          m_dropItemList(std::move(dropItemList)),
          m_campaignList(std::move(campaignList)),
          m_dayType(dayType) {}

    const List<FightInfoData>& DailyFightList() const noexcept { return m_dailyFightList; }
    const List<EventBannerData>& EventBannerList() const noexcept { return m_eventBannerList; }
    // Every item the listed fights can drop, once per item, with quantity 0.
    const List<Item::ItemData>& DropItemList() const noexcept { return m_dropItemList; }
    const std::vector<Campaign>& CampaignList() const noexcept { return m_campaignList; }
    // The weekday of the first listed fight.
    DayOfTheWeek DayType() const noexcept { return m_dayType; }

private:
    List<FightInfoData> m_dailyFightList;
    List<EventBannerData> m_eventBannerList;
    List<Item::ItemData> m_dropItemList;
    std::vector<Campaign> m_campaignList;
    DayOfTheWeek m_dayType;
};

}  // namespace VRDA::Infrastructure::Data::Fight
