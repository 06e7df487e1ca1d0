#pragma once

#include <memory>

#include "domain/music/ICache.h"
#include "domain/music/IRepository.h"
#include "infrastructure/net/IHttpClient.h"

namespace VRDA::Infrastructure::Repository {

// The music album: every master track in sort order with the player's unlock state and, for a
// track an episode unlocks, the text that says so; and the notice that a track was listened to.
// The list is kept in the music cache.
class MusicRepository {
public:
    MusicRepository() = delete;

    class MusicRepositoryImpl;

    // The process-wide repository over the signed game-server client and the music cache.
    static Domain::Music::IRepository& Instance();
};

class MusicRepository::MusicRepositoryImpl final : public Domain::Music::IRepository {
public:
    using Music = std::shared_ptr<const Domain::Music::IMusic>;

    MusicRepositoryImpl(Networking::IHttpClient& httpClient, Domain::Music::ICache& cache)
        : m_httpClient(httpClient), m_cache(cache) {}

    // From the cache unless isClearCache or nothing is stored.
    Platform::Task<Domain::System::IResult<Domain::Music::FetchMusicDataResult>> FetchMusicData(
        bool isClearCache) override;
    // Every play of a cached track posts the play log, awaited by nobody; a new track is also
    // finished at the server and comes back Unlocked. Without a stored list it refreshes first.
    Platform::Task<Domain::System::IResult<Music>> ListenedNotification(
        Domain::Music::MusicId musicId) override;
    // A failed list leaves the cache as it was; a play time that does not read, or a track that two
    // story sets unlock, throws and leaves the list not stored.
    Platform::Task<Domain::System::IResult<Domain::Music::RefreshResult>> Refresh() override;

private:
    Networking::IHttpClient& m_httpClient;
    Domain::Music::ICache& m_cache;
};

}  // namespace VRDA::Infrastructure::Repository
