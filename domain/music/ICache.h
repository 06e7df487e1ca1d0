#pragma once

#include <memory>
#include <vector>

#include "domain/music/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Music {

// The memory cache behind the music repository. Store replaces the whole list; finds and fetches
// fail with the unexpected failure while nothing is stored, finds also for an unknown id.
class ICache {
public:
    virtual ~ICache() = default;

    virtual bool IsStored() const = 0;
    virtual Platform::Task<System::IResult<CStoreResult>> Store(
        std::vector<std::shared_ptr<const IMusic>> musics) = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const IMusic>>> FindById(MusicId musicId) = 0;
    virtual Platform::Task<System::IResult<CFetchAllResult>> FetchAll() = 0;
    // Puts the track in place of the stored one with the same id.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IMusic>>> Save(
        std::shared_ptr<const IMusic> music) = 0;
};

}  // namespace VRDA::Domain::Music
