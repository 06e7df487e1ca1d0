#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/team/FightTeamData.h"

namespace VRDA::Infrastructure::Data::Team {

// The fight teams.
class FightEditData final {
public:
    FightEditData(List<FightTeamData> teamList, std::int32_t lastEditTeamNumber)
        : m_teamList(std::move(teamList)), m_lastEditTeamNumber(lastEditTeamNumber) {}

    // One per team, in the order the server lists them.
    const List<FightTeamData>& TeamList() const noexcept { return m_teamList; }
    // The team the editing screen opens on: the team list's default fight team.
    std::int32_t LastEditTeamNumber() const noexcept { return m_lastEditTeamNumber; }

private:
    List<FightTeamData> m_teamList;
    std::int32_t m_lastEditTeamNumber;
};

}  // namespace VRDA::Infrastructure::Data::Team
