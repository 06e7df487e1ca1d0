/*
 * Abstract asynchronous reading and changing of the teams. One read yields the data for the whole
 * editor, and an update answers with the edit data of its own part, so a caller can replace that
 * part alone.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "infrastructure/data/team/FavoriteCardEditData.h"
#include "infrastructure/data/team/FightEditData.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "infrastructure/data/team/TrainingEditData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The player's fight, training and favourite teams: one read for the team editor and the changes.
class ITeamApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;

    virtual ~ITeamApi() = default;

    virtual Platform::Task<Response<std::shared_ptr<const Data::Team::TeamEditInfoData>>>
    GetTeamEditInfo() = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Team::TrainingEditData>>> UpdateTrainingTeam(
        std::int32_t teamNumber, std::int32_t fighterId1, std::int32_t fighterId2,
        std::int32_t fighterId3) = 0;
    // Fighter and card alternate per slot: team, fighter 1, card 1, fighter 2, card 2, fighter 3,
    // card 3. Integers convert implicitly, so a shifted argument list can still compile and lose
    // the upper bits of a 64-bit card uid.
    virtual Platform::Task<Response<std::shared_ptr<const Data::Team::FightEditData>>> UpdateFightTeam(
        std::int32_t teamNumber, std::int32_t fighterId1, std::int64_t cardUid1, std::int32_t fighterId2,
        std::int64_t cardUid2, std::int32_t fighterId3, std::int64_t cardUid3) = 0;
    // Has no team number, so there is one set of favourites. A card uid and its awakening state
    // form a pair.
    virtual Platform::Task<Response<std::shared_ptr<const Data::Team::FavoriteCardEditData>>>
    UpdateFavoriteCard(std::int64_t cardUid1, std::int32_t awakeningState1, std::int64_t cardUid2,
                       std::int32_t awakeningState2, std::int64_t cardUid3, std::int32_t awakeningState3) = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::Team::FightEditData>>> UpdateAutoFightTeam(
        std::int32_t teamNumber) = 0;
};

}  // namespace VRDA::Infrastructure::Api
