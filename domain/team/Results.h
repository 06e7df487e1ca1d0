#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "domain/team/ITeam.h"

// What the team repository answers: records created empty and filled through their setters. The
// default team number is absent until the repository sets it.
namespace VRDA::Domain::Team {

// The teams of one kind and the one the server marks as in use.
template <class Slot>
class TeamsRecord {
public:
    using TeamList = std::vector<std::shared_ptr<const ITeam<Slot>>>;

    const TeamList& Teams() const noexcept { return m_teams; }
    void SetTeams(TeamList teams) { m_teams = std::move(teams); }
    const std::optional<TeamNumber>& defaultTeamNumber() const noexcept { return m_defaultTeamNumber; }
    void SetDefaultTeamNumber(TeamNumber number) noexcept { m_defaultTeamNumber = number; }

private:
    TeamList m_teams;
    std::optional<TeamNumber> m_defaultTeamNumber;
};

class GetFightTeamsResult final : public TeamsRecord<IFightTeamSlot> {};
class GetTrainingTeamsResult final : public TeamsRecord<ITrainingTeamSlot> {};
class GetFavoriteTeamsResult final : public TeamsRecord<IFavoriteTeamSlot> {};
class UpdateFightTeamResult final : public TeamsRecord<IFightTeamSlot> {};
class UpdateTrainingTeamResult final : public TeamsRecord<ITrainingTeamSlot> {};

// All three kinds from one read.
class GetAllTeams {
public:
    const GetFightTeamsResult& FightTeams() const noexcept { return m_fightTeams; }
    void SetFightTeams(GetFightTeamsResult teams) { m_fightTeams = std::move(teams); }
    const GetTrainingTeamsResult& TrainingTeams() const noexcept { return m_trainingTeams; }
    void SetTrainingTeams(GetTrainingTeamsResult teams) { m_trainingTeams = std::move(teams); }
    const GetFavoriteTeamsResult& FavoriteTeams() const noexcept { return m_favoriteTeams; }
    void SetFavoriteTeams(GetFavoriteTeamsResult teams) { m_favoriteTeams = std::move(teams); }

private:
    GetFightTeamsResult m_fightTeams;
    GetTrainingTeamsResult m_trainingTeams;
    GetFavoriteTeamsResult m_favoriteTeams;
};

// The whole team list as last read from the server.
class RefreshResult {
public:
    class FightTeamResult final : public TeamsRecord<IFightTeamSlot> {};
    class TrainingTeamResult final : public TeamsRecord<ITrainingTeamSlot> {};
    class FavoriteTeamsResult final : public TeamsRecord<IFavoriteTeamSlot> {};

    const FightTeamResult& FightTeams() const noexcept { return m_fightTeams; }
    void SetFightTeams(FightTeamResult teams) { m_fightTeams = std::move(teams); }
    const TrainingTeamResult& TrainingTeams() const noexcept { return m_trainingTeams; }
    void SetTrainingTeams(TrainingTeamResult teams) { m_trainingTeams = std::move(teams); }
    const FavoriteTeamsResult& FavoriteTeams() const noexcept { return m_favoriteTeams; }
    void SetFavoriteTeams(FavoriteTeamsResult teams) { m_favoriteTeams = std::move(teams); }

private:
    FightTeamResult m_fightTeams;
    TrainingTeamResult m_trainingTeams;
    FavoriteTeamsResult m_favoriteTeams;
};

// The favorite team after an update.
class UpdateFavoriteCardResult {
public:
    const std::shared_ptr<const FavoriteTeam>& Teams() const noexcept { return m_teams; }
    void SetTeams(std::shared_ptr<const FavoriteTeam> team) { m_teams = std::move(team); }

private:
    std::shared_ptr<const FavoriteTeam> m_teams;
};

// The fight team proposed from the player's fighters and cards.
class AutoCreateFightTeamTeams {
public:
    const std::shared_ptr<const FightTeam>& Teams() const noexcept { return m_teams; }
    void SetTeams(std::shared_ptr<const FightTeam> team) { m_teams = std::move(team); }

private:
    std::shared_ptr<const FightTeam> m_teams;
};

}  // namespace VRDA::Domain::Team
