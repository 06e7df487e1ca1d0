#pragma once

#include "domain/system/IResult.h"
#include "domain/transfer/LinkToken.h"
#include "domain/transfer/TransferType.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Transfer {

// The ids of the latest external logins, until the system re-initialisation clears them.
class ICache {
public:
    virtual ~ICache() = default;

    // Each stores the id for its service and answers it.
    virtual Platform::Task<System::IResult<LinkToken>> RegisterLineOpenId(LinkToken openId) = 0;
    virtual Platform::Task<System::IResult<LinkToken>> RegisterTwitterOpenId(LinkToken openId) = 0;
    // The stored id for Line or Twitter; a failure for User or when nothing is stored.
    virtual Platform::Task<System::IResult<LinkToken>> LoadOpenId(TransferType transferType) = 0;
};

}  // namespace VRDA::Domain::Transfer
