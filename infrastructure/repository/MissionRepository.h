#pragma once

#include <cstdint>
#include <optional>

#include "domain/mission/ICache.h"
#include "domain/mission/IRepository.h"
#include "domain/mission/State.h"
#include "infrastructure/net/IHttpClient.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Repository {

// The player's missions: every operation reads the list from the server again and rewrites the
// mission cache; a receive answers the missions as they stand afterwards.
class MissionRepository {
public:
    MissionRepository() = delete;

    // The home-menu badges of the receive reply, by menu number; only PresentBox is read.
    enum class BadgeType : std::int32_t {
        MainStory = 1,
        SideStory = 2,
        Extra = 3,
        EventStory = 4,
        PresentBox = 5,
        Mission = 6,
    };

    class MissionRepositoryImpl final : public Domain::Mission::IRepository {
    public:
        MissionRepositoryImpl(Networking::IHttpClient& httpClient, Domain::Mission::ICache& cache)
            : m_httpClient(httpClient), m_cache(cache) {}

        Platform::Task<Domain::System::IResult<Domain::Mission::FetchMissionDataResult>> FetchMissionData()
            override;
        // Once the server has accepted a receive it stands: a list read after it that fails, faults
        // or lacks the mission is logged, and the missions known before the receive are answered.
        Platform::Task<Domain::System::IResult<Domain::Mission::ReceiveMissionRewardResult>>
        ReceiveMissionReward(Domain::Mission::MissionId missionId) override;
        Platform::Task<Domain::System::IResult<Domain::Mission::ReceiveMissionRewardAllResult>>
        ReceiveMissionRewardAll() override;

        // Incomplete until the progress equals the target (a progress past it stays incomplete),
        // then Completed, or Received once a receive date is known.
        static Domain::Mission::State ConvertToState(std::int32_t progress, std::int32_t targetValue,
                                                     const std::optional<Platform::DateTime>& receiveAt);

    private:
        // The server's list joined with the master missions, stored in the cache and answered as
        // the cache now holds it. A failed reply touches nothing.
        Platform::Task<Domain::System::IResult<Domain::Mission::RefreshResult>> Refresh();

        Networking::IHttpClient& m_httpClient;
        Domain::Mission::ICache& m_cache;
    };

    static Domain::Mission::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
