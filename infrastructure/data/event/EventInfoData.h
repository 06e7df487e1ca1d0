#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::Data::Event {

// The event top screen's panel.
class EventInfoData final {
public:
    // Page picture -> caption, in page order.
    using HelpMap = Platform::OrderedMap<std::string, std::string>;

    EventInfoData(std::int32_t id, Platform::DateTime endDate, std::int32_t eventPoint,
                  std::int32_t nextEventPoint, std::int32_t rank, std::string eventImageResourceId,
                  std::vector<std::string> helpTitleList, HelpMap helpDictionary, bool isTrespassingFight,
                  Platform::DateTime trespassingFightEndDate, bool isUnreadEventStory,
                  std::string nextRewardIconResourceId)
        : m_id(id),
          m_endDate(endDate),
          m_eventPoint(eventPoint),
          m_nextEventPoint(nextEventPoint),
          m_rank(rank),
          m_eventImageResourceId(std::move(eventImageResourceId)),
          m_helpTitleList(std::move(helpTitleList)),
          m_helpDictionary(std::move(helpDictionary)),
          m_isTrespassingFight(isTrespassingFight),
          m_trespassingFightEndDate(trespassingFightEndDate),
          m_isUnreadEventStory(isUnreadEventStory),
          m_nextRewardIconResourceId(std::move(nextRewardIconResourceId)) {}

    std::int32_t ID() const noexcept { return m_id; }
    Platform::DateTime EndDate() const noexcept { return m_endDate; }
    std::int32_t EventPoint() const noexcept { return m_eventPoint; }
    // The points of the next point reward as the server reports them; 0 once every reward is reached.
    std::int32_t NextEventPoint() const noexcept { return m_nextEventPoint; }
    // The player's ranking position; 0 or less before the player has entered.
    std::int32_t Rank() const noexcept { return m_rank; }
    // The background picture.
    const std::string& EventImageResourceID() const noexcept { return m_eventImageResourceId; }
    // The help pages' titles, and their pictures with captions.
    const std::vector<std::string>& HelpTitleList() const noexcept { return m_helpTitleList; }
    const HelpMap& HelpDictionary() const noexcept { return m_helpDictionary; }
    bool IsEntry() const noexcept { return m_rank > 0; }
    // An intruder fight is running now.
    bool IsTrespassingFight() const noexcept { return m_isTrespassingFight; }
    // The zero date-time when none runs.
    Platform::DateTime TrespassingFightEndDate() const noexcept { return m_trespassingFightEndDate; }
    bool IsUnreadEventStory() const noexcept { return m_isUnreadEventStory; }
    const std::string& NextRewardIconResourceId() const noexcept { return m_nextRewardIconResourceId; }

private:
    std::int32_t m_id;
    Platform::DateTime m_endDate;
    std::int32_t m_eventPoint;
    std::int32_t m_nextEventPoint;
    std::int32_t m_rank;
    std::string m_eventImageResourceId;
    std::vector<std::string> m_helpTitleList;
    HelpMap m_helpDictionary;
    bool m_isTrespassingFight;
    Platform::DateTime m_trespassingFightEndDate;
    bool m_isUnreadEventStory;
    std::string m_nextRewardIconResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Event
