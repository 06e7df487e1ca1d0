/*
 * Declares the player's account operations: reading, recovering the gauges, registering and
 * renaming. Each call is asynchronous and yields an IResult, so callers wait for the task and then
 * look at the result before using its value.
 */
#pragma once

#include <memory>

#include "domain/item/ItemId.h"
#include "domain/player/Birthday.h"
#include "domain/player/HeroineFirstName.h"
#include "domain/player/HeroineLastName.h"
#include "domain/player/IPlayer.h"
#include "domain/player/IUserInfo.h"
#include "domain/player/Name.h"
#include "domain/player/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Player {

class IRepository {
public:
    virtual ~IRepository() = default;

    virtual Platform::Task<System::IResult<std::shared_ptr<const IUserInfo>>> GetUserInfo() = 0;
    // Each gauge and each means of payment has its own call and its own result type.
    virtual Platform::Task<System::IResult<RecoveryTPByCrystalResult>> RecoveryTpByCrystal() = 0;
    virtual Platform::Task<System::IResult<RecoveryFPByCrystalResult>> RecoveryFpByCrystal() = 0;
    // Read from the server and kept in the cache.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IPlayer>>> GetHeaderInfoRefresh() = 0;
    // From the cache when it holds a header, else as GetHeaderInfoRefresh.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IPlayer>>> GetTPFPInfo() = 0;
    // Takes one item id and no amount.
    virtual Platform::Task<System::IResult<RecoveryTPByUseItemResult>> RecoveryTPByItem(
        Item::ItemId itemId) = 0;
    virtual Platform::Task<System::IResult<RecoveryFPByUseItemResult>> RecoveryFPByItem(
        Item::ItemId itemId) = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const IUserInfo>>> Register(
        std::shared_ptr<const IUserInfo> userInfo) = 0;
    // The renaming calls take just the new name but yield the whole user info, which can replace
    // the caller's older, const one.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IUserInfo>>> RenamePlayer(Name name) = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const IUserInfo>>> RenameAvatarFirstName(
        HeroineFirstName name) = 0;
    // First and last name are sent separately, so when both change, one call can succeed and the
    // other fail.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IUserInfo>>> RenameAvatarLastName(
        HeroineLastName name) = 0;
    // The type also admits the unregistered birthday, whose month and day are 0; check
    // IsRegistered before calling.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IUserInfo>>> RegisterBirthDay(
        Birthday birthDay) = 0;
};

}  // namespace VRDA::Domain::Player
