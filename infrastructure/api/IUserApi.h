/*
 * Abstract asynchronous calls for the player's account, from checking for a user and creating one
 * to login, status and profile. TP and FP have parallel calls: a read of the gauge, a recovery by
 * crystal and one by item. The profile changes answer with a ProfileData, as GetProfile does, so
 * the display can be updated from the answer.
 */
#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/user/LoginBonusData.h"
#include "infrastructure/data/user/PointData.h"
#include "infrastructure/data/user/ProfileData.h"
#include "infrastructure/data/user/RecoveryResultData.h"
#include "infrastructure/data/user/StatusData.h"
#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The player's account: the login road, the status with the two stamina gauges and their
// recoveries, and the profile.
class IUserApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;
    using ResponseSimple = ::VRDA::Infrastructure::Response::ResponseSimple;

    virtual ~IUserApi() = default;

    virtual Platform::Task<Response<bool>> ExistsUser() = 0;
    virtual Platform::Task<Response<std::string>> GetPlayerID() = 0;
    // The order is player name, last name, first name; with three strings the compiler cannot
    // notice a swap.
    virtual Platform::Task<ResponseSimple> CreatePlayer(std::string playerName, std::string lastName,
                                                        std::string firstName) = 0;
    virtual Platform::Task<ResponseSimple> Login() = 0;
    virtual Platform::Task<Response<Data::List<Data::User::LoginBonusData>>> GetLoginBonus() = 0;
    virtual Platform::Task<Response<Data::Shared<Data::User::StatusData>>> GetPlayerStatus() = 0;
    virtual Platform::Task<Response<Data::Shared<Data::User::PointData>>> GetFP() = 0;
    virtual Platform::Task<Response<Data::Shared<Data::User::PointData>>> GetTP() = 0;
    virtual Platform::Task<Response<Data::Shared<Data::User::RecoveryByCrystalResultData>>>
    RecoveryTpByCrystal() = 0;
    // Needs the item to spend, unlike the recovery by crystal, and its result is a different type,
    // so the two answers need separate handling.
    virtual Platform::Task<Response<Data::Shared<Data::User::RecoveryByItemResultData>>> RecoveryTpByItem(
        std::int32_t itemId) = 0;
    virtual Platform::Task<Response<Data::Shared<Data::User::RecoveryByCrystalResultData>>>
    RecoveryFpByCrystal() = 0;
    virtual Platform::Task<Response<Data::Shared<Data::User::RecoveryByItemResultData>>> RecoveryFpByItem(
        std::int32_t itemId) = 0;
    virtual Platform::Task<Response<Data::Shared<Data::User::ProfileData>>> GetProfile() = 0;
    // The month comes before the day and no year is passed; IShopApi::RegisterAge takes year and
    // month instead.
    virtual Platform::Task<Response<Data::Shared<Data::User::ProfileData>>> RegisterBirthday(
        std::int32_t month, std::int32_t day) = 0;
    // The three name changes have identical signatures, so just the method called decides which
    // name is replaced.
    virtual Platform::Task<Response<Data::Shared<Data::User::ProfileData>>> ChangeUserName(
        std::string name) = 0;
    virtual Platform::Task<Response<Data::Shared<Data::User::ProfileData>>> ChangeLastName(
        std::string name) = 0;
    virtual Platform::Task<Response<Data::Shared<Data::User::ProfileData>>> ChangeFirstName(
        std::string name) = 0;
    virtual Platform::Task<ResponseSimple> DeleteSaveData() = 0;
};

}  // namespace VRDA::Infrastructure::Api
