#pragma once

#include <memory>
#include <vector>

#include "domain/mission/MissionId.h"
#include "domain/mission/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Mission {

// The missions last read, by id. Store replaces them all; finds and fetches fail with the unexpected
// failure before the first store, finds also for an unknown id.
class ICache {
public:
    virtual ~ICache() = default;

    virtual bool IsStore() const = 0;
    virtual Platform::Task<System::IResult<CFetchAllResult>> FetchAll() = 0;
    virtual Platform::Task<System::IResult<CStoreResult>> Store(
        std::vector<std::shared_ptr<const IMission>> missions) = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const IMission>>> FindById(MissionId id) = 0;
    virtual Platform::Task<System::IResult<CFindByIdsResult>> FindByIds(std::vector<MissionId> ids) = 0;
};

}  // namespace VRDA::Domain::Mission
