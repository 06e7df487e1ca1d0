#pragma once

#include <memory>
#include <vector>

#include "domain/still/ICache.h"
#include "infrastructure/repository/cache/IDisposable.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::Repository::Cache {

// The last still list the repository built, with the flag that says whether it is stored, and the
// finish updates since. Nothing is written to the device.
class StillCache {
public:
    StillCache() = delete;

    class StillCacheImpl;

    // The process-wide cache, made on first use.
    static StillCacheImpl& Instance();
};

// Every operation runs on the caller's context and answers a finished task; callers await each one
// before starting the next. Each list answered is the map's values in insertion order.
class StillCache::StillCacheImpl final : public Domain::Still::ICache, public IDisposable {
public:
    using Still = std::shared_ptr<const Domain::Still::IStill>;

    bool IsStored() const override { return m_isStored; }
    // Empties the list and adds the stills in order. A repeated id throws, leaving the stills
    // before it in the map and the list not stored.
    Platform::Task<Domain::System::IResult<Domain::Still::CStoreResult>> Store(
        std::vector<Still> stills) override;
    Platform::Task<Domain::System::IResult<Still>> FindById(Domain::Still::StillId id) override;
    Platform::Task<Domain::System::IResult<Domain::Still::CFetchAllResult>> FetchAll() override;
    // Replaces the still in place, or appends one not yet there.
    Platform::Task<Domain::System::IResult<Still>> Update(Still still) override;

    void Dispose() override;

private:
    bool m_isStored = false;
    Platform::OrderedMap<Domain::Still::StillId, Still> m_cache;
};

}  // namespace VRDA::Infrastructure::Repository::Cache
