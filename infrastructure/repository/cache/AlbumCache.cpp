#include "infrastructure/repository/cache/AlbumCache.h"

#include <string>
#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/cache/RunNow.h"
#include "platform/core/Exceptions.h"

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
    return RunNow<Record>([&] {
        isStored = false;
        map.Clear();
        for (auto& entry : entries) {
            if (!entry) {
                throw Platform::ArgumentNullException(std::string("the ") + kind + " album holds no entry");
            }
            const auto id = entry->Id();
            if (map.Find(id) != nullptr) {
                throw Platform::ArgumentException(std::string("the ") + kind + " album lists " +
                                                  std::to_string(id.Value()) + " twice");
            }
            map.Add(id, std::move(entry));
        }
        isStored = true;
        Record record;
        if constexpr (requires { record.SetAlbumCards(map.Values()); }) {
            record.SetAlbumCards(map.Values());
        } else {
            record.SetAlbumVoices(map.Values());
        }
        return Result::Success(std::move(record));
    });
}

template <class Entry, class Map, class Id>
Platform::Task<IResult<Entry>> Find(Map& map, bool isStored, Id id) {
    if (isStored) {
        if (const Entry* found = map.Find(id)) {
            return Platform::Tasks::FromResult(Result::Success(*found));
        }
    }
    return Platform::Tasks::FromResult(Result::Unexpected<Entry>());
}

template <class Entry, class Map>
Platform::Task<IResult<Entry>> Update(Map& map, bool isStored, Entry entry) {
    return RunNow<Entry>([&] {
        if (!isStored) {
            return Result::Unexpected<Entry>();
        }
        if (!entry) {
            throw Platform::ArgumentNullException("the album entry");
        }
        map.Set(entry->Id(), entry);
        return Result::Success(std::move(entry));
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
    return Find<AlbumCard>(m_albumCardCache, m_isStoredAlbumCard, id);
}

Platform::Task<IResult<Album::CFetchAllAlbumCardsResult>> AlbumCache::AlbumCacheImpl::FetchAllAlbumCards() {
    if (!m_isStoredAlbumCard) {
        return Platform::Tasks::FromResult(Result::Unexpected<Album::CFetchAllAlbumCardsResult>());
    }
    Album::CFetchAllAlbumCardsResult result;
    result.SetAlbumCards(m_albumCardCache.Values());
    return Platform::Tasks::FromResult(Result::Success(std::move(result)));
}

Platform::Task<IResult<AlbumCache::AlbumCacheImpl::AlbumCard>> AlbumCache::AlbumCacheImpl::UpdateAlbumCard(
    AlbumCard albumCard) {
    return Update<AlbumCard>(m_albumCardCache, m_isStoredAlbumCard, std::move(albumCard));
}

Platform::Task<IResult<Album::CStoreAlbumVoicesResult>> AlbumCache::AlbumCacheImpl::StoreAlbumVoices(
    std::vector<AlbumVoice> albumVoices) {
    return Store<Album::CStoreAlbumVoicesResult>(m_albumVoiceCache, m_isStoredAlbumVoice,
                                                 std::move(albumVoices), "voice");
}

Platform::Task<IResult<AlbumCache::AlbumCacheImpl::AlbumVoice>>
AlbumCache::AlbumCacheImpl::FindAlbumVoiceById(Domain::Voice::VoiceId id) {
    return Find<AlbumVoice>(m_albumVoiceCache, m_isStoredAlbumVoice, id);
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
    return Update<AlbumVoice>(m_albumVoiceCache, m_isStoredAlbumVoice, std::move(albumVoice));
}

void AlbumCache::AlbumCacheImpl::Dispose() {
    m_albumCardCache.Clear();
    m_albumVoiceCache.Clear();
    m_isStoredAlbumCard = false;
    m_isStoredAlbumVoice = false;
}

}  // namespace VRDA::Infrastructure::Repository::Cache
