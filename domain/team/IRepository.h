#pragma once

#include <memory>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/mycard/ICard.h"
#include "domain/playablefighter/IFighter.h"
#include "domain/system/IResult.h"
#include "domain/team/ITeam.h"
#include "domain/team/Results.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Team {

// The player's teams at the server.
class IRepository {
public:
    virtual ~IRepository() = default;

    // Each kind's teams and its default team, freshly read from the server.
    virtual Platform::Task<System::IResult<GetFightTeamsResult>> GetFightTeams() = 0;
    virtual Platform::Task<System::IResult<GetTrainingTeamsResult>> GetTrainingTeams() = 0;
    virtual Platform::Task<System::IResult<GetFavoriteTeamsResult>> GetFavoriteTeams() = 0;
    // All three kinds from one read.
    virtual Platform::Task<System::IResult<Team::GetAllTeams>> GetAllTeams() = 0;
    // Stores the team's places under its number; answers the fight teams read again.
    virtual Platform::Task<System::IResult<UpdateFightTeamResult>> UpdateFightTeam(
        std::shared_ptr<const FightTeam> team) = 0;
    // Proposes a fight team of that number from the given fighters and cards; stores nothing.
    virtual Platform::Task<System::IResult<AutoCreateFightTeamTeams>> AutoCreateFightTeam(
        std::vector<std::shared_ptr<const PlayableFighter::IFighter>> fighters,
        std::vector<std::shared_ptr<const Domain::Card::ICard>> cards,
        std::vector<std::shared_ptr<const MyCard::ICard>> myCards, TeamNumber teamNumber) = 0;
    // Stores the favorite team; answers it read again.
    virtual Platform::Task<System::IResult<UpdateFavoriteCardResult>> UpdateFavoriteCard(
        std::shared_ptr<const FavoriteTeam> team) = 0;
    // Stores the training team; answers the training teams read again.
    virtual Platform::Task<System::IResult<UpdateTrainingTeamResult>> UpdateTrainingTeam(
        std::shared_ptr<const TrainingTeam> team) = 0;
};

}  // namespace VRDA::Domain::Team
