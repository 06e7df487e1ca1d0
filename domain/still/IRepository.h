#pragma once

#include <memory>

#include "domain/still/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Still {

// The still album as the server and the master data tell it.
class IRepository {
public:
    virtual ~IRepository() = default;

    // isClearCache true reads the server again; false serves the cache when it holds a list.
    virtual Platform::Task<System::IResult<FetchAllResult>> FetchAll(bool isClearCache) = 0;
    // Marks the still seen; answers it as seen.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IStill>>> FinishStill(StillId stillId) = 0;
};

}  // namespace VRDA::Domain::Still
