#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/still/ICache.h"
#include "domain/still/IRepository.h"
#include "infrastructure/net/IHttpClient.h"

namespace VRDA::Infrastructure::Repository {

// The still page of the album: every master still by kind (main story, fighter, card, event) with
// whether the player has it and has yet to look at it. The list is kept in the still cache; a
// finish tells the server once and clears the cached still's new mark.
class StillRepository {
public:
    StillRepository() = delete;

    class StillRepositoryImpl;

    // The process-wide repository over the signed game-server client and the still cache.
    static Domain::Still::IRepository& Instance();
};

class StillRepository::StillRepositoryImpl final : public Domain::Still::IRepository {
public:
    using Still = std::shared_ptr<const Domain::Still::IStill>;

    // What the refresh answers: the stills as the cache stored them.
    class RefreshStillResult {
    public:
        const std::vector<Still>& Stills() const noexcept { return m_stills; }
        void SetStills(std::vector<Still> stills) { m_stills = std::move(stills); }

    private:
        std::vector<Still> m_stills;
    };

    StillRepositoryImpl(Networking::IHttpClient& httpClient, Domain::Still::ICache& cache)
        : m_httpClient(httpClient), m_cache(cache) {}

    // From the cache unless isClearCache or nothing is stored. A refresh lists the master stills in
    // sort order; a still of an unknown kind, an event still without event or a chapter number out
    // of range throws, and the list is then not stored.
    Platform::Task<Domain::System::IResult<Domain::Still::FetchAllResult>> FetchAll(
        bool isClearCache) override;
    // Only a new still is sent; without a stored list or entry it answers the unexpected failure.
    Platform::Task<Domain::System::IResult<Still>> FinishStill(Domain::Still::StillId stillId) override;

private:
    Platform::Task<Domain::System::IResult<RefreshStillResult>> RefreshStill();

    Networking::IHttpClient& m_httpClient;
    Domain::Still::ICache& m_cache;
};

}  // namespace VRDA::Infrastructure::Repository
