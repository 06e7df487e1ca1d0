#pragma once

#include "infrastructure/api/IUserApi.h"

namespace VRDA::Infrastructure::Api {

class UserApi final : public IUserApi {
public:
    // Whether the device holds a save file.
    Platform::Task<Response<bool>> ExistsUser() override;
    // The saved user id; empty without a save file. An unreadable save file faults the task.
    Platform::Task<Response<std::string>> GetPlayerID() override;
    // The account on the server with the player's and the heroine's names (lastName is the heroine's
    // family name), then a login. Failures answer their own message when they carry one.
    Platform::Task<ResponseSimple> CreatePlayer(std::string playerName, std::string lastName,
                                                std::string firstName) override;
    Platform::Task<ResponseSimple> Login() override;
    // The bonuses of this login in the repository's order, once per icon row of the reward (a
    // reward without one has an empty icon). A bonus of no known kind, or a fighter, voice or special
    // picture row a bonus needs that is missing, faults the task.
    Platform::Task<Response<Data::List<Data::User::LoginBonusData>>> GetLoginBonus() override;

    // The header's rank, gauges, fight stars and crystals and the footer's six badges.
    Platform::Task<Response<Data::Shared<Data::User::StatusData>>> GetPlayerStatus() override;
    Platform::Task<Response<Data::Shared<Data::User::PointData>>> GetFP() override;
    Platform::Task<Response<Data::Shared<Data::User::PointData>>> GetTP() override;
    // A gauge refilled: the gauge after with the player's maximum, the value before and the points
    // restored, and the crystals or the item left. The recovery is made on the server by then:
    // what cannot be read afterwards (the balance, the FP maximum, the item's icon) is answered as
    // 0, FP's top value or empty, and the next read of the header shows the real values.
    Platform::Task<Response<Data::Shared<Data::User::RecoveryByCrystalResultData>>> RecoveryTpByCrystal()
        override;
    Platform::Task<Response<Data::Shared<Data::User::RecoveryByItemResultData>>> RecoveryTpByItem(
        std::int32_t itemId) override;
    Platform::Task<Response<Data::Shared<Data::User::RecoveryByCrystalResultData>>> RecoveryFpByCrystal()
        override;
    Platform::Task<Response<Data::Shared<Data::User::RecoveryByItemResultData>>> RecoveryFpByItem(
        std::int32_t itemId) override;

    // The profile with the leader card's thumbnail in the stage the card shows; a thumbnail row
    // missing faults the task.
    Platform::Task<Response<Data::Shared<Data::User::ProfileData>>> GetProfile() override;
    // The profile after the change, the birthday set (renames answer the form without birthday).
    // The change is made by then: a missing thumbnail row gives an empty thumbnail, and a profile or
    // header that could not be read again gives what the change itself says.
    Platform::Task<Response<Data::Shared<Data::User::ProfileData>>> RegisterBirthday(
        std::int32_t month, std::int32_t day) override;
    Platform::Task<Response<Data::Shared<Data::User::ProfileData>>> ChangeUserName(std::string name) override;
    Platform::Task<Response<Data::Shared<Data::User::ProfileData>>> ChangeLastName(std::string name) override;
    Platform::Task<Response<Data::Shared<Data::User::ProfileData>>> ChangeFirstName(
        std::string name) override;

    // Not supported: answers a failure, deletes nothing, so no caller believes the data is gone.
    Platform::Task<ResponseSimple> DeleteSaveData() override;
};

}  // namespace VRDA::Infrastructure::Api
