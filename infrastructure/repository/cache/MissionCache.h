#pragma once

#include <memory>
#include <vector>

#include "domain/mission/ICache.h"
#include "domain/mission/IMission.h"
#include "domain/mission/MissionId.h"
#include "infrastructure/repository/cache/IDisposable.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::Repository::Cache {

// The missions of the last list read, in the order the server listed them.
class MissionCache {
public:
    MissionCache() = delete;

    // Every body runs at once on the caller's thread and answers a completed task. The
    // re-initialisation disposes from its own task while no mission operation is running, so no
    // lock is taken.
    class MissionCacheImpl final : public Domain::Mission::ICache, public IDisposable {
    public:
        using Mission = std::shared_ptr<const Domain::Mission::IMission>;

        bool IsStore() const override { return m_isStore; }
        Platform::Task<Domain::System::IResult<Domain::Mission::CFetchAllResult>> FetchAll() override;
        // Replaces the whole content. A second mission with an id already added faults the task
        // and leaves the cache not stored.
        Platform::Task<Domain::System::IResult<Domain::Mission::CStoreResult>> Store(
            std::vector<Mission> missions) override;
        Platform::Task<Domain::System::IResult<Mission>> FindById(Domain::Mission::MissionId id) override;
        // Every id must be held; the missions in the order of the ids.
        Platform::Task<Domain::System::IResult<Domain::Mission::CFindByIdsResult>> FindByIds(
            std::vector<Domain::Mission::MissionId> ids) override;

        void Dispose() override;

    private:
        Platform::OrderedMap<Domain::Mission::MissionId, Mission> m_cache;
        bool m_isStore = false;
    };

    static MissionCacheImpl& Instance();
};

}  // namespace VRDA::Infrastructure::Repository::Cache
