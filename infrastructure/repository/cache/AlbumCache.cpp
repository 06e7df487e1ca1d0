/*
 * Keeps two independent albums in memory, cards and voices, each as an ordered map paired with a
 * stored flag. Storing an album refills its map and raises its flag; finding, listing and updating
 * then work on that map together with the flag. The card and voice methods are thin pairs over the
 * same helpers, so a change to one side usually belongs on the other too. Dispose returns both
 * albums to the not-stored state.
 */
#include "infrastructure/repository/cache/AlbumCache.h"

#include <string>
#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/cache/RunNow.h"
#include "infrastructure/repository/cache/StoredList.h"

namespace VRDA::Infrastructure::Repository::Cache {

namespace {

namespace Album = Domain::Album;
using Domain::System::IResult;
using Domain::System::Result;

// The store shared by both albums: the flag is down while the map is rewritten and goes up only
// once every entry is in.
template <class Record, class Map, class Entry>
Platform::Task<IResult<Record>> Store(Map& map, bool& isStored, std::vector<Entry> entries,
                                      const char* kind) {
    // The lambda captures the parameters by reference, entries included, so it has to run to its
    // end before Store returns.
    return RunNow<Record>([&] {
        RefillStored(map, isStored, entries,
                     {std::string("the ") + kind + " album holds no entry",
                      std::string("the ") + kind + " album lists ", " twice"});
        Record record;
        // Picks the setter at compile time: a Record with SetAlbumCards takes the first branch,
        // and the voice record takes the second. The discarded branch is not instantiated, so
        // neither record needs both setters.
        if constexpr (requires { record.SetAlbumCards(map.Values()); }) {
            record.SetAlbumCards(map.Values());
        } else {
            record.SetAlbumVoices(map.Values());
        }
        return Result::Success(std::move(record));
    });
}

}  // namespace

AlbumCache::AlbumCacheImpl& AlbumCache::Instance() {
    static LazyInstance<AlbumCacheImpl> instance("AlbumCache",
                                                 [] { return std::make_shared<AlbumCacheImpl>(); });
    return instance.Get();
}

Platform::Task<IResult<Album::CStoreAlbumCardsResult>> AlbumCache::AlbumCacheImpl::StoreAlbumCards(
    std::vector<AlbumCard> albumCards) {
    return Store<Album::CStoreAlbumCardsResult>(m_albumCardCache, m_isStoredAlbumCard, std::move(albumCards),
                                                "card");
}

Platform::Task<IResult<AlbumCache::AlbumCacheImpl::AlbumCard>> AlbumCache::AlbumCacheImpl::FindAlbumCardById(
    Domain::Card::CardId id) {
    return FindStored<AlbumCard>(m_albumCardCache, m_isStoredAlbumCard, id);
}

Platform::Task<IResult<Album::CFetchAllAlbumCardsResult>> AlbumCache::AlbumCacheImpl::FetchAllAlbumCards() {
    // The flag decides, not the size of the map: after a refill that threw halfway the map may
    // hold cards, yet the answer is still the failure.
    if (!m_isStoredAlbumCard) {
        return Platform::Tasks::FromResult(Result::Unexpected<Album::CFetchAllAlbumCardsResult>());
    }
    Album::CFetchAllAlbumCardsResult result;
    result.SetAlbumCards(m_albumCardCache.Values());
    return Platform::Tasks::FromResult(Result::Success(std::move(result)));
}

Platform::Task<IResult<AlbumCache::AlbumCacheImpl::AlbumCard>> AlbumCache::AlbumCacheImpl::UpdateAlbumCard(
    AlbumCard albumCard) {
    return UpdateStored(m_albumCardCache, m_isStoredAlbumCard, std::move(albumCard), "the album entry");
}

Platform::Task<IResult<Album::CStoreAlbumVoicesResult>> AlbumCache::AlbumCacheImpl::StoreAlbumVoices(
    std::vector<AlbumVoice> albumVoices) {
    // Only the voice map and the voice flag are passed, so refilling the voices leaves stored
    // cards as they are.
    return Store<Album::CStoreAlbumVoicesResult>(m_albumVoiceCache, m_isStoredAlbumVoice,
                                                 std::move(albumVoices), "voice");
}

Platform::Task<IResult<AlbumCache::AlbumCacheImpl::AlbumVoice>>
AlbumCache::AlbumCacheImpl::FindAlbumVoiceById(Domain::Voice::VoiceId id) {
    return FindStored<AlbumVoice>(m_albumVoiceCache, m_isStoredAlbumVoice, id);
}

Platform::Task<IResult<Album::CFetchAllAlbumVoicesResult>> AlbumCache::AlbumCacheImpl::FetchAllAlbumVoices() {
    if (!m_isStoredAlbumVoice) {
        return Platform::Tasks::FromResult(Result::Unexpected<Album::CFetchAllAlbumVoicesResult>());
    }
    Album::CFetchAllAlbumVoicesResult result;
    result.SetAlbumVoices(m_albumVoiceCache.Values());
    return Platform::Tasks::FromResult(Result::Success(std::move(result)));
}

Platform::Task<IResult<AlbumCache::AlbumCacheImpl::AlbumVoice>> AlbumCache::AlbumCacheImpl::UpdateAlbumVoice(
    AlbumVoice albumVoice) {
    return UpdateStored(m_albumVoiceCache, m_isStoredAlbumVoice, std::move(albumVoice), "the album entry");
}

void AlbumCache::AlbumCacheImpl::Dispose() {
    m_albumCardCache.Clear();
    m_albumVoiceCache.Clear();
    // The flags have to fall together with the maps; left up, the two fetches would answer a
    // success with an empty list instead of the failure.
    m_isStoredAlbumCard = false;
    m_isStoredAlbumVoice = false;
}

}  // namespace VRDA::Infrastructure::Repository::Cache
