#pragma once

#include "domain/system/IResult.h"
#include "domain/transfer/LinkToken.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Account {

// The external login of one service; one implementation per service.
class IRepository {
public:
    virtual ~IRepository() = default;

    // Runs the service's login; answers the player's id there, which it also stores in the transfer cache.
    virtual Platform::Task<System::IResult<Transfer::LinkToken>> Open() = 0;
};

}  // namespace VRDA::Domain::Account
