#pragma once

#include <memory>

#include "domain/music/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Music {

// The music room as the server and the master data tell it.
class IRepository {
public:
    virtual ~IRepository() = default;

    // The tracks in Seq order; isClearCache true reads the server again, false serves the cache
    // when it holds a list.
    virtual Platform::Task<System::IResult<FetchMusicDataResult>> FetchMusicData(bool isClearCache) = 0;
    // The track after it was played: a NewUnlocked track comes back Unlocked.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IMusic>>> ListenedNotification(
        MusicId musicId) = 0;
    // The list read again from the server.
    virtual Platform::Task<System::IResult<RefreshResult>> Refresh() = 0;
};

}  // namespace VRDA::Domain::Music
