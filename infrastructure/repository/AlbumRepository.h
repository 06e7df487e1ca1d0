#pragma once

#include <memory>
#include <vector>

#include "domain/album/ICache.h"
#include "domain/album/IRepository.h"
#include "infrastructure/net/IHttpClient.h"

namespace VRDA::Infrastructure::Repository {

// The card album (every master card, shown fully awakened, with whether the player owns it, has
// awakened it and has yet to look at it) and the voice album (every album voice with whether the
// player has it and has yet to hear it). The lists are kept in the album cache; a finish tells the
// server once and clears the cached entry's new mark.
class AlbumRepository {
public:
    AlbumRepository() = delete;

    class AlbumRepositoryImpl;

    // The process-wide repository over the signed game-server client and the album cache.
    static Domain::Album::IRepository& Instance();
};

class AlbumRepository::AlbumRepositoryImpl final : public Domain::Album::IRepository {
public:
    using AlbumCard = std::shared_ptr<const Domain::Album::IAlbumCard>;
    using AlbumVoice = std::shared_ptr<const Domain::Album::IAlbumVoice>;

    AlbumRepositoryImpl(Networking::IHttpClient& httpClient, Domain::Album::ICache& cache)
        : m_httpClient(httpClient), m_cache(cache) {}

    // From the cache unless isClearCache or nothing is stored; a refresh that fails leaves the
    // cache as it was.
    Platform::Task<Domain::System::IResult<Domain::Album::FetchAllAlbumCardsResult>> FetchAllAlbumCards(
        bool isClearCache) override;
    Platform::Task<Domain::System::IResult<Domain::Album::FetchAllAlbumVoicesResult>> FetchAllAlbumVoices(
        bool isClearCache) override;
    // Only a new card is sent; without a stored album or entry it answers the unexpected failure.
    Platform::Task<Domain::System::IResult<AlbumCard>> FinishAlbumCard(Domain::Card::CardId cardId) override;
    // Every play of a stored voice posts the play log, awaited by nobody; only a new voice is also
    // finished at the server.
    Platform::Task<Domain::System::IResult<AlbumVoice>> FinishVoice(Domain::Voice::VoiceId voiceId) override;

private:
    Platform::Task<Domain::System::IResult<std::vector<AlbumCard>>> RefreshAlbumCard();
    Platform::Task<Domain::System::IResult<std::vector<AlbumVoice>>> RefreshAlbumVoice();

    Networking::IHttpClient& m_httpClient;
    Domain::Album::ICache& m_cache;
};

}  // namespace VRDA::Infrastructure::Repository
