#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/mission/MissionData.h"
#include "infrastructure/data/mypage/CautionData.h"

namespace VRDA::Infrastructure::Data::Mission {

// The answer of receiving one mission's reward or all of them.
class ResultData final {
public:
    // A received reward: its name and quantity.
    using ReceivedItem = std::pair<std::string, std::int32_t>;

    ResultData(std::vector<ReceivedItem> receivedItems, List<MissionData> missionList,
               std::int32_t missionBadgeCount, Mypage::CautionData::Caution cautionType, bool isPresentBoxs)
        : m_receivedItems(std::move(receivedItems)),
          m_missionList(std::move(missionList)),
          m_missionBadgeCount(missionBadgeCount),
          m_cautionType(cautionType),
          m_isPresentBoxs(isPresentBoxs) {}

    const std::vector<ReceivedItem>& ReceivedItems() const noexcept { return m_receivedItems; }
    // The whole mission list after receiving.
    const List<MissionData>& MissionList() const noexcept { return m_missionList; }
    // Missions completed and not yet received.
    std::int32_t MissionBadgeCount() const noexcept { return m_missionBadgeCount; }
    // Expired when a mission's time limit has passed, None otherwise.
    Mypage::CautionData::Caution CautionType() const noexcept { return m_cautionType; }
    // Rewards went to the present box.
    bool IsPresentBoxs() const noexcept { return m_isPresentBoxs; }

private:
    std::vector<ReceivedItem> m_receivedItems;
    List<MissionData> m_missionList;
    std::int32_t m_missionBadgeCount;
    Mypage::CautionData::Caution m_cautionType;
    bool m_isPresentBoxs;
};

}  // namespace VRDA::Infrastructure::Data::Mission
