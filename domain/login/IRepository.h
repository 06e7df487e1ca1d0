#pragma once

#include <memory>

#include "domain/login/ILoginInfo.h"
#include "domain/login/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Login {

// The player's account on this device: its credentials, the login and the day's login bonuses.
class IRepository {
public:
    virtual ~IRepository() = default;

    // Whether the device holds a save file with credentials.
    virtual Platform::Task<System::IResult<bool>> Exists() = 0;
    // The stored credentials when a save file exists, else a new user created at the server and saved.
    virtual Platform::Task<System::IResult<std::shared_ptr<const ILoginInfo>>> Create() = 0;
    // Logs in with the stored credentials.
    virtual Platform::Task<System::IResult<std::shared_ptr<const ILoginInfo>>> Login() = 0;
    // Today's login bonuses, as the server grants them.
    virtual Platform::Task<System::IResult<FetchLoginBonusResult>> FetchLoginBonus() = 0;
};

}  // namespace VRDA::Domain::Login
