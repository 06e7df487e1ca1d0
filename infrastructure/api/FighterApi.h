#pragma once

#include "infrastructure/api/IFighterApi.h"

namespace VRDA::Infrastructure::Api {

// A fighter without its picture row is left out of the list; the other reads fault the task when a
// row they take the first match of is missing, naming table and key.
class FighterApi final : public IFighterApi {
public:
    // In the repository's order; a fighter with two picture rows is listed twice.
    Platform::Task<Response<Data::List<Data::Fighter::FighterData>>> GetFighterList() override;
    Platform::Task<Response<Data::Shared<Data::Fighter::DetailData>>> GetFighterDetailData(
        std::int32_t fighterId) override;
    // The profile texts of the player's fighter, with its first voice of any category.
    Platform::Task<Response<Data::Shared<Data::Fighter::ProfileData>>> GetFighterProfileData(
        std::int32_t fighterId) override;
    // Every fighter of the master data with a profile, its first album voice and pictures, owned or
    // not; reads no server.
    Platform::Task<Response<Data::List<Data::Fighter::ProfileData>>> GetAllFighterProfileData() override;
    Platform::Task<ResponseSimple> RegisterPartner(std::int32_t fighterId) override;
    Platform::Task<ResponseSimple> UnregisterPartner(std::int32_t fighterId) override;
    // The tap voices with their faces (battle costume) and the standing picture; no present data.
    Platform::Task<Response<Data::Shared<Data::Fighter::RelationshipInfoData>>>
    GetFighterRelationshipInfoData(std::int32_t fighterId) override;
    // Presents are not carried through: this logs the request and answers a fixed result one second
    // of game time later, checking and changing nothing.
    Platform::Task<Response<Data::Shared<Data::Fighter::PresentResultData>>> PresentForFighter(
        std::int32_t fighterId, std::int32_t itemId) override;
    // The intimacy this tap earned.
    Platform::Task<Response<std::int64_t>> TapFighter(std::int32_t fighterId) override;
};

}  // namespace VRDA::Infrastructure::Api
