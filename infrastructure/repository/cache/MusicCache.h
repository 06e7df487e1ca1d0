#pragma once

#include <memory>
#include <vector>

#include "domain/music/ICache.h"
#include "infrastructure/repository/cache/IDisposable.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::Repository::Cache {

// The last track list the repository built, with the flag that says whether it is stored, and the
// listened updates since. Nothing is written to the device.
class MusicCache {
public:
    MusicCache() = delete;

    class MusicCacheImpl;

    // The process-wide cache, made on first use.
    static MusicCacheImpl& Instance();
};

// Every operation runs on the caller's context and answers a finished task; callers await each one
// before starting the next. Each list answered is the map's values in insertion order.
class MusicCache::MusicCacheImpl final : public Domain::Music::ICache, public IDisposable {
public:
    using Music = std::shared_ptr<const Domain::Music::IMusic>;

    bool IsStored() const override { return m_isStored; }
    // Empties the list and adds the tracks in order. A repeated id throws, leaving the tracks before
    // it in the map and the list not stored.
    Platform::Task<Domain::System::IResult<Domain::Music::CStoreResult>> Store(
        std::vector<Music> musics) override;
    Platform::Task<Domain::System::IResult<Music>> FindById(Domain::Music::MusicId musicId) override;
    Platform::Task<Domain::System::IResult<Domain::Music::CFetchAllResult>> FetchAll() override;
    // Replaces the track in place, or appends one not yet there, stored or not.
    Platform::Task<Domain::System::IResult<Music>> Save(Music music) override;

    void Dispose() override;

private:
    bool m_isStored = false;
    Platform::OrderedMap<Domain::Music::MusicId, Music> m_cache;
};

}  // namespace VRDA::Infrastructure::Repository::Cache
