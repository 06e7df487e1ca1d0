/*
 * Keeps a list of tracks in an insertion-ordered map, with a flag that gates the reads. Store goes
 * through the shared refill helper, which raises the flag once the whole list is in; FindById and
 * FetchAll answer unexpected until then. Save writes single tracks into the same map without
 * looking at the flag or changing it.
 */
#include "infrastructure/repository/cache/MusicCache.h"

#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/cache/RunNow.h"
#include "infrastructure/repository/cache/StoredList.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository::Cache {

namespace {

using Domain::System::IResult;
using Domain::System::Result;

}  // namespace

MusicCache::MusicCacheImpl& MusicCache::Instance() {
    static LazyInstance<MusicCacheImpl> instance("MusicCache",
                                                 [] { return std::make_shared<MusicCacheImpl>(); });
    return instance.Get();
}

Platform::Task<IResult<Domain::Music::CStoreResult>> MusicCache::MusicCacheImpl::Store(
    std::vector<Music> musics) {
    // Capturing by reference works because RunNow calls the body before it returns, while the
    // parameter is still alive.
    return RunNow<Domain::Music::CStoreResult>([&] {
        RefillStored(m_cache, m_isStored, musics,
                     {"the track list holds no track", "track ", " is listed twice"});
        Domain::Music::CStoreResult result;
        result.SetMusics(m_cache.Values());
        return Result::Success(std::move(result));
    });
}

Platform::Task<IResult<MusicCache::MusicCacheImpl::Music>> MusicCache::MusicCacheImpl::FindById(
    Domain::Music::MusicId musicId) {
    return FindStored<Music>(m_cache, m_isStored, musicId);
}

Platform::Task<IResult<Domain::Music::CFetchAllResult>> MusicCache::MusicCacheImpl::FetchAll() {
    if (!m_isStored) {
        return Platform::Tasks::FromResult(Result::Unexpected<Domain::Music::CFetchAllResult>());
    }
    Domain::Music::CFetchAllResult result;
    result.SetMusics(m_cache.Values());
    return Platform::Tasks::FromResult(Result::Success(std::move(result)));
}

Platform::Task<IResult<MusicCache::MusicCacheImpl::Music>> MusicCache::MusicCacheImpl::Save(Music music) {
    return RunNow<Music>([&] {
        if (!music) {
            throw Platform::ArgumentNullException("music");
        }
        // A track saved before the first Store sits in the map, but the reads still refuse it, and
        // that Store clears it. The pointer is not moved here because it is answered next.
        m_cache.Set(music->Id(), music);
        return Result::Success(std::move(music));
    });
}

void MusicCache::MusicCacheImpl::Dispose() {
    m_isStored = false;
    m_cache.Clear();
}

}  // namespace VRDA::Infrastructure::Repository::Cache
