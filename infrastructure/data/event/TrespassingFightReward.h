#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/event/EventRewardData.h"
#include "infrastructure/data/fight/FightReward.h"

namespace VRDA::Infrastructure::Data::Event {

// What the result screen shows after an intruder fight.
class TrespassingFightReward final {
public:
    TrespassingFightReward(Fight::FightReward fightReward, std::int32_t eventPoint,
                           std::int32_t totalEventPoint,
                           List<EventRewardData::PointRewardData> pointRewardList)
        : m_fightReward(std::move(fightReward)),
          m_eventPoint(eventPoint),
          m_totalEventPoint(totalEventPoint),
          m_pointRewardList(std::move(pointRewardList)) {}

    // The fight's gains, held as a value of its own.
    const Fight::FightReward& FightReward() const noexcept { return m_fightReward; }
    // The points this fight earned, and the player's total after it.
    std::int32_t EventPoint() const noexcept { return m_eventPoint; }
    std::int32_t TotalEventPoint() const noexcept { return m_totalEventPoint; }
    // The point rewards as they stand after the fight.
    const List<EventRewardData::PointRewardData>& PointRewardList() const noexcept {
        return m_pointRewardList;
    }

private:
    Fight::FightReward m_fightReward;
    std::int32_t m_eventPoint;
    std::int32_t m_totalEventPoint;
    List<EventRewardData::PointRewardData> m_pointRewardList;
};

}  // namespace VRDA::Infrastructure::Data::Event
