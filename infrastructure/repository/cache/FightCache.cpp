/*
 * Holds at most one fight in a shared pointer, replaced by Register, answered by Load and dropped
 * by Dispose.
 */
#include "infrastructure/repository/cache/FightCache.h"

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"

namespace VRDA::Infrastructure::Repository::Cache {

using Domain::Fight::IFight;
using Domain::System::IResult;
using Domain::System::Result;

Platform::Task<IResult<std::shared_ptr<const IFight>>> FightCache::FightCacheImpl::Register(
    std::shared_ptr<const IFight> fight) {
    // Copied before the move below, which would otherwise leave the field null.
    m_cache = fight;
    return Platform::Tasks::FromResult(Result::Success(std::move(fight)));
}

Platform::Task<IResult<std::shared_ptr<const IFight>>> FightCache::FightCacheImpl::Load() {
    // A null pointer is the only mark of an empty cache, so registering null makes Load fail just
    // as it does before the first Register or after Dispose.
    if (!m_cache) {
        return Platform::Tasks::FromResult(Result::Unexpected<std::shared_ptr<const IFight>>());
    }
    return Platform::Tasks::FromResult(Result::Success(m_cache));
}

void FightCache::FightCacheImpl::Dispose() {
    m_cache.reset();
}

FightCache::FightCacheImpl& FightCache::Instance() {
    static LazyInstance<FightCacheImpl> instance("FightCache",
                                                 [] { return std::make_shared<FightCacheImpl>(); });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository::Cache
