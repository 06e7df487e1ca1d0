#pragma once

#include <cstdint>
#include <memory>

#include "domain/system/IResult.h"
#include "domain/training/IExpStatus.h"
#include "domain/user/CardCapacity.h"
#include "domain/user/NotificationCountTable.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::User {

// The player's menu counts and card capacity, and the experience bands of the player's ranks.
class IRepository {
public:
    virtual ~IRepository() = default;

    virtual Platform::Task<System::IResult<NotificationCountTable>> FetchNotificationInfo() = 0;
    virtual Platform::Task<System::IResult<CardCapacity>> GetCardCapacity() = 0;
    // The experience status of the rank that holds exp.
    virtual Platform::Task<System::IResult<std::shared_ptr<const Training::IExpStatus>>> GetExpStatus(
        std::int64_t exp) = 0;
};

}  // namespace VRDA::Domain::User
