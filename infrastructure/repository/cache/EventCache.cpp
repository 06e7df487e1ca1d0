/*
 * Holds at most one outbreak fight in a shared pointer that registering replaces, loading reads
 * and disposing clears.
 */
#include "infrastructure/repository/cache/EventCache.h"

#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"

namespace VRDA::Infrastructure::Repository::Cache {

using Domain::Event::IOutbreakFight;
using Domain::System::IResult;
using Domain::System::Result;

Platform::Task<IResult<std::shared_ptr<const IOutbreakFight>>>
EventCache::EventCacheImpl::RegisterOutbreakFight(std::shared_ptr<const IOutbreakFight> outbreakFight) {
    // The copy into the field comes first because the next line moves the parameter away; the
    // cache and the caller then share one fight object.
    m_outbreakFightCache = outbreakFight;
    return Platform::Tasks::FromResult(Result::Success(std::move(outbreakFight)));
}

Platform::Task<IResult<std::shared_ptr<const IOutbreakFight>>>
EventCache::EventCacheImpl::LoadOutbreakFight() {
    return Platform::Tasks::FromResult(Result::Success(m_outbreakFightCache));
}

void EventCache::EventCacheImpl::Dispose() {
    // Drops only the cache's own reference; a fight answered earlier lives on with whoever still
    // holds it.
    m_outbreakFightCache.reset();
}

EventCache::EventCacheImpl& EventCache::Instance() {
    static LazyInstance<EventCacheImpl> instance("EventCache",
                                                 [] { return std::make_shared<EventCacheImpl>(); });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository::Cache
