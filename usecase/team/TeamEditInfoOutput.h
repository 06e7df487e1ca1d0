#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "domain/playablefighter/IFighter.h"
#include "domain/team/ITeam.h"
#include "domain/team/TeamNumber.h"

namespace VRDA::UseCase::Team {

// What the team screen shows after a fight team was saved.
class TeamEditInfoOutput {
public:
    class TeamInfo {
    public:
        // The default fight team after the save; absent only when the repository gave none.
        const std::optional<Domain::Team::TeamNumber>& TeamNumber() const noexcept { return m_teamNumber; }
        void SetTeamNumber(std::optional<Domain::Team::TeamNumber> value) { m_teamNumber = value; }
        // Every fight team after the save.
        const std::vector<std::shared_ptr<const Domain::Team::FightTeam>>& Teams() const noexcept {
            return m_teams;
        }
        void SetTeams(std::vector<std::shared_ptr<const Domain::Team::FightTeam>> value) {
            m_teams = std::move(value);
        }

    private:
        std::optional<Domain::Team::TeamNumber> m_teamNumber;
        std::vector<std::shared_ptr<const Domain::Team::FightTeam>> m_teams;
    };

    const std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>>& Fighters() const noexcept {
        return m_fighters;
    }
    void SetFighters(std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> value) {
        m_fighters = std::move(value);
    }
    const TeamInfo& TeamInfoValue() const noexcept { return m_teamInfoValue; }
    void SetTeamInfoValue(TeamInfo value) { m_teamInfoValue = std::move(value); }

private:
    std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> m_fighters;
    TeamInfo m_teamInfoValue;
};

}  // namespace VRDA::UseCase::Team
