#pragma once

#include <memory>

#include "domain/album/Results.h"
#include "domain/card/CardId.h"
#include "domain/system/IResult.h"
#include "domain/voice/VoiceId.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Album {

// The card and voice albums as the server and the master data tell them.
class IRepository {
public:
    virtual ~IRepository() = default;

    // isClearCache true reads the server again; false serves the cache when it holds a list.
    virtual Platform::Task<System::IResult<FetchAllAlbumCardsResult>> FetchAllAlbumCards(
        bool isClearCache) = 0;
    virtual Platform::Task<System::IResult<FetchAllAlbumVoicesResult>> FetchAllAlbumVoices(
        bool isClearCache) = 0;
    // Marks the card seen; answers it as seen.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IAlbumCard>>> FinishAlbumCard(
        Card::CardId cardId) = 0;
    // Marks the voice heard; answers it as heard.
    virtual Platform::Task<System::IResult<std::shared_ptr<const IAlbumVoice>>> FinishVoice(
        Voice::VoiceId voiceId) = 0;
};

}  // namespace VRDA::Domain::Album
