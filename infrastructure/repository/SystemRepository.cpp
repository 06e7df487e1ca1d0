/*
 * Answers questions about the client and its device, and resets or deletes what the client keeps
 * locally. The device answers come from a device-facts object that the implementation only refers
 * to, while the version, the cached queries and the memory caches are reached through static
 * calls, so a reset is felt across the whole process. Deleting the package folder is the one path
 * with several stages: two checks of the path, an unload in the framework, then the deletion on a
 * worker. Results leave wrapped as successes, and a refusal leaves as an exception.
 */
#include "infrastructure/repository/SystemRepository.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "domain/system/Result.h"
#include "framework/Kestro.h"
#include "infrastructure/db/component/BattleEx.h"
#include "infrastructure/db/component/CampaignEx.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/ConfigEx.h"
#include "infrastructure/db/component/EventEx.h"
#include "infrastructure/db/component/EventRankingRewardRangeEx.h"
#include "infrastructure/db/component/FighterExt.h"
#include "infrastructure/db/component/GachaCardLotEx.h"
#include "infrastructure/db/component/GachaCategoryEx.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/component/MissionExt.h"
#include "infrastructure/db/component/OutbreakBattleEx.h"
#include "infrastructure/db/component/ShopProductEx.h"
#include "infrastructure/db/component/SpLoginRewardEx.h"
#include "infrastructure/db/component/StageRewardLotEx.h"
#include "infrastructure/db/component/StillEx.h"
#include "infrastructure/db/component/StoryPartExt.h"
#include "infrastructure/db/component/VoiceeEx.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/cache/AlbumCache.h"
#include "infrastructure/repository/cache/EventCache.h"
#include "infrastructure/repository/cache/FightCache.h"
#include "infrastructure/repository/cache/FighterCache.h"
#include "infrastructure/repository/cache/IDisposable.h"
#include "infrastructure/repository/cache/MissionCache.h"
#include "infrastructure/repository/cache/MusicCache.h"
#include "infrastructure/repository/cache/PlayerCache.h"
#include "infrastructure/repository/cache/PossessionItemCache.h"
#include "infrastructure/repository/cache/StillCache.h"
#include "infrastructure/repository/cache/StoryCache.h"
#include "infrastructure/repository/cache/TrainingCache.h"
#include "infrastructure/repository/cache/TransferCache.h"
#include "platform/assets/PackageCache.h"
#include "platform/async/Task.h"
#include "platform/core/Exceptions.h"
#include "usecase/system/PackageCacheFolder.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace System = Domain::System;
namespace Component = DB::Component;
using Impl = SystemRepository::SystemRepositoryImpl;

// These are static calls with no instance behind them. A component missing from this list keeps
// its cached results through Init.
void ClearCachedQueries() {
    Component::BattleEx::Clear();
    Component::CampaignEx::Clear();
    Component::CardExt::Clear();
    Component::ConfigEx::Clear();
    Component::EventEx::Clear();
    Component::EventRankingRewardRangeEx::Clear();
    Component::FighterExt::Clear();
    Component::GachaCardLotEx::Clear();
    Component::GachaCategoryEx::Clear();
    Component::ItemEx::Clear();
    Component::SpecialLoginRewardEx::Clear();
    Component::MissionExt::Clear();
    Component::OutbreakBattleEx::Clear();
    Component::ShopProductEx::Clear();
    Component::StageRewardLotEx::Clear();
    Component::StillEx::Clear();
    Component::StoryPartExt::Clear();
    Component::VoiceeEx::Clear();
}

// The memory caches in the order of the re-initialisation; an instance not made yet is made now.
void DisposeCaches() {
    // The pointers own nothing. The initialiser finishes before the loop starts, so all twelve
    // instances exist before the first one is disposed.
    Cache::IDisposable* const caches[] = {
        &Cache::AlbumCache::Instance(),    &Cache::EventCache::Instance(),
        &Cache::FightCache::Instance(),    &Cache::FighterCache::Instance(),
        &Cache::MissionCache::Instance(),  &Cache::MusicCache::Instance(),
        &Cache::PlayerCache::Instance(),   &Cache::PossessionItemCache::Instance(),
        &Cache::StillCache::Instance(),    &Cache::StoryCache::Instance(),
        &Cache::TrainingCache::Instance(), &Cache::TransferCache::Instance(),
    };
    for (Cache::IDisposable* cache : caches) {
        cache->Dispose();
    }
}

}  // namespace

Platform::Task<IResult<const System::ExecuteVersion*>> Impl::FetchAppVersion() {
    // The pointer refers to the shared instance, so the caller must not delete it.
    co_return Result::Success(&System::ExecuteVersion::Instance());
}

Platform::Task<IResult<std::optional<System::BatteryLevel>>> Impl::GetBattery() {
    std::optional<float> fraction;
    try {
        // A reading that throws ends up on the same path as an absent one, as an empty optional.
        fraction = m_deviceFacts.BatteryFraction();
    } catch (const std::exception&) {
        fraction.reset();
    }
    // The empty test comes first because the others dereference the optional. The isfinite test is
    // needed for NaN, which compares false against both bounds and would otherwise reach the
    // integer cast.
    if (!fraction || !std::isfinite(*fraction) || *fraction < 0.0f || *fraction > 1.0f) {
        co_return Result::Success(std::optional<System::BatteryLevel>());
    }
    // The cast cuts off the fraction: 0.456 gives 45, 0.999 gives 99 and only 1.0 gives 100. A
    // charge of 0.004 gives 0, which the next statement raises to 1, so the level stays within 1
    // to 100.
    const auto percent = static_cast<std::int32_t>(*fraction * 100.0f);
    co_return Result::Success(
        std::optional<System::BatteryLevel>(System::BatteryLevel(percent < 1 ? 1 : percent)));
}

// Nothing is awaited between the two steps, and the 0 is a constant that carries no count or
// status.
Platform::Task<IResult<std::int32_t>> Impl::Init() {
    ClearCachedQueries();
    DisposeCaches();
    co_return Result::Success(std::int32_t{0});
}

// Unlike GetBattery, neither this method nor GetOSVersion catches anything, so an exception from
// the device facts reaches the caller.
Platform::Task<IResult<System::ModelName>> Impl::GetModelName() {
    co_return Result::Success(System::ModelName(m_deviceFacts.ModelName()));
}

Platform::Task<IResult<System::OSVersion>> Impl::GetOSVersion() {
    co_return Result::Success(System::OSVersion(m_deviceFacts.OSVersion()));
}

Platform::Task<IResult<bool>> Impl::ClearCache(System::AssetPath path) {
    const std::string folder = path.Value();
    // Runs before the package cache is asked for, so a refused path never reaches it.
    if (!UseCase::System::detail::IsPackageCacheFolder(folder, m_packageCacheFolder().string())) {
        throw Platform::ArgumentException("refused to delete a folder that is not the package cache: " +
                                          folder);
    }
    Platform::Assets::PackageCache& cache = m_packageCache();
    // ClearCache on the cache takes no path and works on the cache's own folder, so that folder
    // has to match too. If the caller and the configured folder both say A but the cache keeps B,
    // the first check passes and this one stops B from being deleted.
    if (!UseCase::System::detail::IsPackageCacheFolder(folder, cache.Folder().string())) {
        throw Platform::InvalidOperationException("the package cache keeps its packages elsewhere: " +
                                                  cache.Folder().string());
    }
    // Packages the framework keeps loaded hold their files open, which would refuse the clear; what
    // is loaded later comes from the download again.
    if (KestroFramework::Kestro::kestro != nullptr) {
        KestroFramework::Kestro::AssetBundle_UnloadOnMemoryAssetBundles();
    }
    // The worker gets its own copy of the path but only a reference to the cache, which must
    // outlive the task.
    auto deleting = Platform::Tasks::Run([folder, &cache] {
        // Checked again on the worker: the folder may have been swapped for a link meanwhile.
        const auto status = std::filesystem::symlink_status(folder);
        // symlink_status looks at the link itself, where status would report its target. A missing
        // folder gives not_found without throwing and goes on to the cache.
        if (status.type() == std::filesystem::file_type::symlink) {
            throw Platform::IOException("the package cache folder became a symbolic link: " + folder);
        }
        return cache.ClearCache();
    });
    const bool cleared = co_await deleting;
    // A false from the cache is still a success result, so callers must look at the value as well.
    co_return Result::Success(cleared);
}

System::GameSystem::IRepository& SystemRepository::Instance() {
    // The third constructor argument is left to its default, the shared package cache. The folder
    // is passed as a function, so DefaultFolder is evaluated at each ClearCache rather than fixed
    // when the repository is made.
    static LazyInstance<System::GameSystem::IRepository> instance("SystemRepository", [] {
        return std::make_shared<Impl>(Device::DeviceFacts::Instance(),
                                      [] { return Platform::Assets::PackageCache::DefaultFolder(); });
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
