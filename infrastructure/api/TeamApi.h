/*
 * Declares the team calls: one that reads all data of the edit screen and four that change a team
 * and answer with the edited part. The class declares no fields, so the calls share nothing
 * through it.
 */
#pragma once

#include "infrastructure/api/ITeamApi.h"

namespace VRDA::Infrastructure::Api {

class TeamApi final : public ITeamApi {
public:
    // The numbers of a team's three slots.
    enum class Order : std::int32_t { Leader = 1, Second = 2, Third = 3 };

    // Fails as a whole if a team, slot or owned card in the result is incomplete.
    Platform::Task<Response<std::shared_ptr<const Data::Team::TeamEditInfoData>>> GetTeamEditInfo() override;
    Platform::Task<Response<std::shared_ptr<const Data::Team::TrainingEditData>>> UpdateTrainingTeam(
        std::int32_t teamNumber, std::int32_t fighterId1, std::int32_t fighterId2,
        std::int32_t fighterId3) override;
    // The fighter and card of the same number form one slot, from leader to third.
    Platform::Task<Response<std::shared_ptr<const Data::Team::FightEditData>>> UpdateFightTeam(
        std::int32_t teamNumber, std::int32_t fighterId1, std::int64_t cardUid1, std::int32_t fighterId2,
        std::int64_t cardUid2, std::int32_t fighterId3, std::int64_t cardUid3) override;
    // The answered slots show the states given here, whatever the server stored.
    Platform::Task<Response<std::shared_ptr<const Data::Team::FavoriteCardEditData>>> UpdateFavoriteCard(
        std::int64_t cardUid1, std::int32_t awakeningState1, std::int64_t cardUid2,
        std::int32_t awakeningState2, std::int64_t cardUid3, std::int32_t awakeningState3) override;
    // Answers all fight teams, as UpdateFightTeam does, not just the one that was filled.
    Platform::Task<Response<std::shared_ptr<const Data::Team::FightEditData>>> UpdateAutoFightTeam(
        std::int32_t teamNumber) override;
};

}  // namespace VRDA::Infrastructure::Api
