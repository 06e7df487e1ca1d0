#pragma once

#include <memory>
#include <vector>

#include "domain/still/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Still {

// The memory cache behind the still repository. Store replaces the whole list; finds and fetches
// fail with the unexpected failure while nothing is stored, finds also for an unknown id, and
// updates while nothing is stored.
class ICache {
public:
    virtual ~ICache() = default;

    virtual bool IsStored() const = 0;
    virtual Platform::Task<System::IResult<CStoreResult>> Store(
        std::vector<std::shared_ptr<const IStill>> stills) = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const IStill>>> FindById(StillId id) = 0;
    virtual Platform::Task<System::IResult<CFetchAllResult>> FetchAll() = 0;
    // Puts the still in place of the stored one with the same id.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IStill>>> Update(
        std::shared_ptr<const IStill> still) = 0;
};

}  // namespace VRDA::Domain::Still
