#pragma once

#include <memory>
#include <vector>

#include "domain/album/Results.h"
#include "domain/card/CardId.h"
#include "domain/system/IResult.h"
#include "domain/voice/VoiceId.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Album {

// The memory cache behind the album repository. A store replaces the whole list of its kind; finds
// and fetches fail with the unexpected failure while nothing is stored, finds also for an unknown id,
// and updates while nothing is stored.
class ICache {
public:
    virtual ~ICache() = default;

    virtual bool IsStoredAlbumCard() const = 0;
    virtual Platform::Task<System::IResult<CStoreAlbumCardsResult>> StoreAlbumCards(
        std::vector<std::shared_ptr<const IAlbumCard>> albumCards) = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const IAlbumCard>>> FindAlbumCardById(
        Card::CardId id) = 0;
    virtual Platform::Task<System::IResult<CFetchAllAlbumCardsResult>> FetchAllAlbumCards() = 0;
    // Puts the card in place of the stored one with the same id.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IAlbumCard>>> UpdateAlbumCard(
        std::shared_ptr<const IAlbumCard> albumCard) = 0;

    virtual bool IsStoredAlbumVoice() const = 0;
    virtual Platform::Task<System::IResult<CStoreAlbumVoicesResult>> StoreAlbumVoices(
        std::vector<std::shared_ptr<const IAlbumVoice>> albumVoices) = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const IAlbumVoice>>> FindAlbumVoiceById(
        Voice::VoiceId id) = 0;
    virtual Platform::Task<System::IResult<CFetchAllAlbumVoicesResult>> FetchAllAlbumVoices() = 0;
    // Puts the voice in place of the stored one with the same id.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IAlbumVoice>>> UpdateAlbumVoice(
        std::shared_ptr<const IAlbumVoice> albumVoice) = 0;
};

}  // namespace VRDA::Domain::Album
