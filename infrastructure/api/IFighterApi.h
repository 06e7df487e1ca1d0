/*
 * Abstract asynchronous access to the player's fighters, with the fighter id as the common key.
 * The lists need no argument, while the other reads, the partner calls, a present and a tap
 * concern one fighter.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fighter/DetailData.h"
#include "infrastructure/data/fighter/FighterData.h"
#include "infrastructure/data/fighter/PresentResultData.h"
#include "infrastructure/data/fighter/ProfileData.h"
#include "infrastructure/data/fighter/RelationshipInfoData.h"
#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The player's fighters: list, status, profiles, the partner, the interaction screen and taps.
class IFighterApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;
    using ResponseSimple = ::VRDA::Infrastructure::Response::ResponseSimple;

    virtual ~IFighterApi() = default;

    virtual Platform::Task<Response<Data::List<Data::Fighter::FighterData>>> GetFighterList() = 0;
    virtual Platform::Task<Response<Data::Shared<Data::Fighter::DetailData>>> GetFighterDetailData(
        std::int32_t fighterId) = 0;
    virtual Platform::Task<Response<Data::Shared<Data::Fighter::ProfileData>>> GetFighterProfileData(
        std::int32_t fighterId) = 0;
    // Yields the same records as GetFighterProfileData in one list, so a screen with many profiles
    // needs one call instead of one per fighter.
    virtual Platform::Task<Response<Data::List<Data::Fighter::ProfileData>>> GetAllFighterProfileData() = 0;
    virtual Platform::Task<ResponseSimple> RegisterPartner(std::int32_t fighterId) = 0;
    // Needs the fighter's id just as registering does, so the caller has to know the partner it
    // removes.
    virtual Platform::Task<ResponseSimple> UnregisterPartner(std::int32_t fighterId) = 0;
    virtual Platform::Task<Response<Data::Shared<Data::Fighter::RelationshipInfoData>>>
    GetFighterRelationshipInfoData(std::int32_t fighterId) = 0;
    // The fighter comes first, the item second; both are std::int32_t, so the compiler does not
    // catch a swap.
    virtual Platform::Task<Response<Data::Shared<Data::Fighter::PresentResultData>>> PresentForFighter(
        std::int32_t fighterId, std::int32_t itemId) = 0;
    // The payload is 64 bits wide, unlike the ids here; keeping it in an std::int32_t could lose
    // the upper half.
    virtual Platform::Task<Response<std::int64_t>> TapFighter(std::int32_t fighterId) = 0;
};

}  // namespace VRDA::Infrastructure::Api
