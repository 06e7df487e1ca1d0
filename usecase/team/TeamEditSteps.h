#pragma once

#include <memory>

#include "domain/playablefighter/Results.h"
#include "domain/team/Results.h"
#include "usecase/team/TeamEditInfoOutput.h"

namespace VRDA::UseCase::Team::detail {

// The output of a fight-team save: the fighters read before it and the teams read after it.
inline TeamEditInfoOutput TeamEditInfoOf(const Domain::PlayableFighter::FetchFightersResult& fighters,
                                         const Domain::Team::UpdateFightTeamResult& saved) {
    TeamEditInfoOutput::TeamInfo info;
    info.SetTeamNumber(saved.defaultTeamNumber());
    info.SetTeams(saved.Teams());
    TeamEditInfoOutput output;
    output.SetFighters(fighters.Fighters());
    output.SetTeamInfoValue(std::move(info));
    return output;
}

}  // namespace VRDA::UseCase::Team::detail
