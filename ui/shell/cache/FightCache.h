#pragma once

#include <optional>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fight/FightReward.h"

namespace VRDA::Infrastructure::Data::Fight {
class FightData;
}
namespace VRDA::Infrastructure::Data::Event {
class TrespassingFightReward;
}

namespace VRDA::UI::Cache {

// The fight list leaves the started fight for the playback; the playback leaves its result for the
// result screen.
class FightCache final {
public:
    bool IsTrespassingFight() const noexcept { return m_isTrespassingFight; }
    // An event fight passes its derived record.
    const Infrastructure::Data::Shared<Infrastructure::Data::Fight::FightData>& FightData() const noexcept {
        return m_fightData;
    }
    // Held by value; none before a normal fight ended.
    const std::optional<Infrastructure::Data::Fight::FightReward>& FightReward() const noexcept {
        return m_fightReward;
    }
    const Infrastructure::Data::Shared<Infrastructure::Data::Event::TrespassingFightReward>&
    TrespassingFightReward() const noexcept {
        return m_trespassingFightReward;
    }
    bool ExistsCache() const noexcept { return m_existsCache; }

    void SaveFightData(bool isTrespassingFight,
                       Infrastructure::Data::Shared<Infrastructure::Data::Fight::FightData> fightData) {
        m_isTrespassingFight = isTrespassingFight;
        m_fightData = std::move(fightData);
        m_existsCache = true;
    }
    void SaveFightRewardData(Infrastructure::Data::Fight::FightReward reward) {
        m_fightReward = std::move(reward);
        m_existsCache = true;
    }
    void SaveTrespassingFightReward(
        Infrastructure::Data::Shared<Infrastructure::Data::Event::TrespassingFightReward> reward) {
        m_trespassingFightReward = std::move(reward);
        m_existsCache = true;
    }
    // Empties every field, the started fight and its reward included, so that a reader of a
    // cleared cache never sees the previous fight.
    void Clear() noexcept {
        m_isTrespassingFight = false;
        m_fightData.reset();
        m_fightReward.reset();
        m_trespassingFightReward.reset();
        m_existsCache = false;
    }

private:
    bool m_isTrespassingFight = false;
    Infrastructure::Data::Shared<Infrastructure::Data::Fight::FightData> m_fightData;
    std::optional<Infrastructure::Data::Fight::FightReward> m_fightReward;
    Infrastructure::Data::Shared<Infrastructure::Data::Event::TrespassingFightReward>
        m_trespassingFightReward;
    bool m_existsCache = false;
};

}  // namespace VRDA::UI::Cache
