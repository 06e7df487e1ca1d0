#pragma once

#include <cstdint>
#include <vector>

#include "domain/fighter/TapTime.h"
#include "domain/playablefighter/ICache.h"
#include "infrastructure/repository/cache/IDisposable.h"

namespace VRDA::Infrastructure::Repository::Cache {

// The recent taps on fighters: one history for all fighters together, which lets the repository
// refuse a tap without asking the server once the taps of the hour are spent. Never written to the
// device.
class FighterCache {
public:
    FighterCache() = delete;

    class FighterCacheImpl;

    // The process-wide cache, made on first use.
    static FighterCacheImpl& Instance();
};

// Every operation runs on the caller's context and answers a finished task; callers await each one
// before starting the next.
class FighterCache::FighterCacheImpl final : public Domain::PlayableFighter::ICache, public IDisposable {
public:
    // Forgets every tap more than one hour older than the game clock's now (one exactly an hour old
    // stays) and answers how many are left.
    Platform::Task<Domain::System::IResult<std::int32_t>> RefreshTapHistory() override;
    // The history becomes these times, in order, whatever their age.
    Platform::Task<Domain::System::IResult<std::int32_t>> RegistTapHistory(
        std::vector<::Platform::DateTime> tapTimeList) override;

    void Dispose() override;

private:
    std::vector<Domain::Fighter::TapTime> m_tapTimes;
};

}  // namespace VRDA::Infrastructure::Repository::Cache
