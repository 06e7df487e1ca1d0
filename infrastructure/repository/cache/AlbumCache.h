#pragma once

#include <memory>
#include <vector>

#include "domain/album/ICache.h"
#include "infrastructure/repository/cache/IDisposable.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::Repository::Cache {

// The last card album and the last voice album the repository built, each with the flag that says
// whether it is stored, and the finish updates since. Nothing is written to the device.
class AlbumCache {
public:
    AlbumCache() = delete;

    class AlbumCacheImpl;

    // The process-wide cache, made on first use.
    static AlbumCacheImpl& Instance();
};

// Every operation runs on the caller's context and answers a finished task; callers await each one
// before starting the next. Each list answered is its map's values in insertion order.
class AlbumCache::AlbumCacheImpl final : public Domain::Album::ICache, public IDisposable {
public:
    using AlbumCard = std::shared_ptr<const Domain::Album::IAlbumCard>;
    using AlbumVoice = std::shared_ptr<const Domain::Album::IAlbumVoice>;

    bool IsStoredAlbumCard() const override { return m_isStoredAlbumCard; }
    // Empties the card album and adds the cards in order. A repeated id throws, leaving the cards
    // before it in the map and the album not stored.
    Platform::Task<Domain::System::IResult<Domain::Album::CStoreAlbumCardsResult>> StoreAlbumCards(
        std::vector<AlbumCard> albumCards) override;
    Platform::Task<Domain::System::IResult<AlbumCard>> FindAlbumCardById(Domain::Card::CardId id) override;
    Platform::Task<Domain::System::IResult<Domain::Album::CFetchAllAlbumCardsResult>> FetchAllAlbumCards()
        override;
    // Replaces the card in place, or appends one not yet there.
    Platform::Task<Domain::System::IResult<AlbumCard>> UpdateAlbumCard(AlbumCard albumCard) override;

    bool IsStoredAlbumVoice() const override { return m_isStoredAlbumVoice; }
    // As StoreAlbumCards, for the voice album.
    Platform::Task<Domain::System::IResult<Domain::Album::CStoreAlbumVoicesResult>> StoreAlbumVoices(
        std::vector<AlbumVoice> albumVoices) override;
    Platform::Task<Domain::System::IResult<AlbumVoice>> FindAlbumVoiceById(
        Domain::Voice::VoiceId id) override;
    Platform::Task<Domain::System::IResult<Domain::Album::CFetchAllAlbumVoicesResult>> FetchAllAlbumVoices()
        override;
    Platform::Task<Domain::System::IResult<AlbumVoice>> UpdateAlbumVoice(AlbumVoice albumVoice) override;

    // Empties both albums; neither is stored after it.
    void Dispose() override;

private:
    bool m_isStoredAlbumCard = false;
    bool m_isStoredAlbumVoice = false;
    Platform::OrderedMap<Domain::Card::CardId, AlbumCard> m_albumCardCache;
    Platform::OrderedMap<Domain::Voice::VoiceId, AlbumVoice> m_albumVoiceCache;
};

}  // namespace VRDA::Infrastructure::Repository::Cache
