/*
 * Keeps a list of stills in an insertion-ordered map, with a flag that the shared list helpers
 * raise, lower and test. Store refills the map, and the finds, FetchAll and Update all answer
 * unexpected until it has completed. Dispose returns the cache to that state.
 */
#include "infrastructure/repository/cache/StillCache.h"

#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/cache/RunNow.h"
#include "infrastructure/repository/cache/StoredList.h"

namespace VRDA::Infrastructure::Repository::Cache {

namespace {

using Domain::System::IResult;
using Domain::System::Result;

}  // namespace

StillCache::StillCacheImpl& StillCache::Instance() {
    static LazyInstance<StillCacheImpl> instance("StillCache",
                                                 [] { return std::make_shared<StillCacheImpl>(); });
    return instance.Get();
}

Platform::Task<IResult<Domain::Still::CStoreResult>> StillCache::StillCacheImpl::Store(
    std::vector<Still> stills) {
    // The body finishes inside this call, so its references to the parameter and members stay
    // valid; a throw from the refill becomes a faulted task.
    return RunNow<Domain::Still::CStoreResult>([&] {
        RefillStored(m_cache, m_isStored, stills,
                     {"the still list holds no still", "still ", " is listed twice"});
        Domain::Still::CStoreResult result;
        result.SetStills(m_cache.Values());
        return Result::Success(std::move(result));
    });
}

Platform::Task<IResult<StillCache::StillCacheImpl::Still>> StillCache::StillCacheImpl::FindById(
    Domain::Still::StillId id) {
    return FindStored<Still>(m_cache, m_isStored, id);
}

Platform::Task<IResult<Domain::Still::CFetchAllResult>> StillCache::StillCacheImpl::FetchAll() {
    // The flag decides, not the count: after storing an empty list this succeeds with no stills.
    if (!m_isStored) {
        return Platform::Tasks::FromResult(Result::Unexpected<Domain::Still::CFetchAllResult>());
    }
    Domain::Still::CFetchAllResult result;
    result.SetStills(m_cache.Values());
    return Platform::Tasks::FromResult(Result::Success(std::move(result)));
}

Platform::Task<IResult<StillCache::StillCacheImpl::Still>> StillCache::StillCacheImpl::Update(Still still) {
    // The flag is tested before the pointer, so a null still answers unexpected while nothing is
    // stored and faults the task only once a list is stored.
    return UpdateStored(m_cache, m_isStored, std::move(still), "still");
}

void StillCache::StillCacheImpl::Dispose() {
    m_cache.Clear();
    m_isStored = false;
}

}  // namespace VRDA::Infrastructure::Repository::Cache
