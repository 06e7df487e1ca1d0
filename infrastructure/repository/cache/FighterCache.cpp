/*
 * Keeps a list of tap times that one call replaces wholesale and another prunes to the last hour;
 * both answer the size of the list afterwards.
 */
#include "infrastructure/repository/cache/FighterCache.h"

#include <memory>
#include <utility>

#include "domain/system/Datetime.h"
#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"
#include "platform/core/TimeSpan.h"

namespace VRDA::Infrastructure::Repository::Cache {

namespace {

using Domain::System::IResult;
using Domain::System::Result;

}  // namespace

FighterCache::FighterCacheImpl& FighterCache::Instance() {
    static LazyInstance<FighterCacheImpl> instance("FighterCache",
                                                   [] { return std::make_shared<FighterCacheImpl>(); });
    return instance.Get();
}

Platform::Task<IResult<std::int32_t>> FighterCache::FighterCacheImpl::RefreshTapHistory() {
    const ::Platform::DateTime now = Domain::System::Datetime::Now();
    const ::Platform::TimeSpan hour = ::Platform::TimeSpan::FromHours(1);
    // With now at 13:00:00, a tap of 12:00:00 gives 13:00:00 and stays, while one of 11:59:59
    // gives 12:59:59 and goes. Each tap is tested, so the times need not be sorted.
    std::erase_if(m_tapTimes, [&](const Domain::Fighter::TapTime& tap) { return tap.Value() + hour < now; });
    return Platform::Tasks::FromResult(Result::Success(static_cast<std::int32_t>(m_tapTimes.size())));
}

Platform::Task<IResult<std::int32_t>> FighterCache::FighterCacheImpl::RegistTapHistory(
    std::vector<::Platform::DateTime> tapTimeList) {
    // Earlier taps are dropped, not merged. The count answered here can include taps over an hour
    // old; RefreshTapHistory is what removes them.
    m_tapTimes.clear();
    for (const ::Platform::DateTime time : tapTimeList) {
        m_tapTimes.emplace_back(time);
    }
    return Platform::Tasks::FromResult(Result::Success(static_cast<std::int32_t>(m_tapTimes.size())));
}

void FighterCache::FighterCacheImpl::Dispose() {
    m_tapTimes.clear();
}

}  // namespace VRDA::Infrastructure::Repository::Cache
