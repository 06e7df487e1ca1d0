/*
 * Holds one player and a flag; Register sets both, Load answers the player while the flag is up,
 * and Dispose clears both.
 */
#include "infrastructure/repository/cache/PlayerCache.h"

#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository::Cache {

using Domain::System::IResult;
using Domain::System::Result;
using Impl = PlayerCache::PlayerCacheImpl;

Platform::Task<IResult<Impl::Player>> Impl::Register(Player player) {
    // Checked before anything is assigned, so a null leaves the earlier player and its flag as
    // they were.
    if (!player) {
        throw Platform::ArgumentNullException("player");
    }
    m_cache = std::move(player);
    m_isStored = true;
    co_return Result::Success(m_cache);
}

Platform::Task<IResult<Impl::Player>> Impl::Load() {
    if (!m_isStored) {
        co_return Result::Unexpected<Player>();
    }
    co_return Result::Success(m_cache);
}

void Impl::Dispose() {
    // Held answers this pointer without looking at the flag, so lowering the flag alone would
    // leave the old player visible there.
    m_cache.reset();
    m_isStored = false;
}

Impl& PlayerCache::Instance() {
    static LazyInstance<Impl> instance("PlayerCache", [] { return std::make_shared<Impl>(); });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository::Cache
