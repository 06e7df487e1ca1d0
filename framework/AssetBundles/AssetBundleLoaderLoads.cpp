/*
 * Takes a request for an asset, a scene or a bare package through one shared course of steps. The
 * entry routines turn a name into its package record and a deadline, the three package routines
 * pack their arguments into a Course, and PackageCourse loads dependencies, downloads what is
 * missing and loads the asset or scene at the end. Routines running at the same time meet in the
 * loader's maps and in loadingAssetBundleNames, without locks, because everything is stepped on
 * the main thread and control changes hands at a co_yield. What was looked up before a co_yield
 * may therefore have changed after it. Results and most failures reach the caller through
 * callbacks.
 */
#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "framework/AssetBundles/AssetBundleLoader.h"
#include "framework/Settings/AssetBundles/AssetBundlesSettings.h"
#include "platform/assets/PackageCache.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"

namespace KestroFramework::AssetBundles {

using Platform::Assets::AssetHandle;
using Platform::Assets::Hash128;
using Platform::Assets::PackageCache;
using Platform::Engine::LoadSceneMode;
using Routine = AssetBundleLoader::Routine;
using Platform::Engine::Wait::NextFrame;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// A child routine of a package routine and whether it has ended.
struct Child {
    std::string name;
    Routine routine;
    // Set once MoveNext returns false; from then on the stepping loop leaves the routine alone.
    bool done = false;
};

}  // namespace

// ---- The download token ----------------------------------------------------------------------

AssetBundleLoader::AssetBundleLoadingConstraint::AssetBundleLoadingConstraint(std::string target,
                                                                              std::vector<std::string>& list)
    : target(std::move(target)), list(list) {
    // The parameter of the same name has been moved from by now, so the member has to be named
    // through this. The list is held by reference and must outlive the token.
    list.push_back(this->target);
}

// Covers the ends a holder does not spell out: a co_return, an exception, or a routine destroyed
// while it is suspended. After an explicit Dispose() it does nothing.
AssetBundleLoader::AssetBundleLoadingConstraint::~AssetBundleLoadingConstraint() {
    Dispose(true);
}

void AssetBundleLoader::AssetBundleLoadingConstraint::Dispose() {
    Dispose(true);
}

// Releases at most once. The list is searched by name, not by token, so a second release could
// take out an entry another token had added under the same name. With disposing false the token
// counts as released but its name stays listed; both callers here pass true.
void AssetBundleLoader::AssetBundleLoadingConstraint::Dispose(bool disposing) {
    if (disposedValue) {
        return;
    }
    if (disposing) {
        const auto found = std::find(list.begin(), list.end(), target);
        if (found != list.end()) {
            // Removes one entry, not every equal one: releasing "a" from [a, b, a] leaves [b, a].
            list.erase(found);
        }
    }
    disposedValue = true;
}

// ---- Texts -----------------------------------------------------------------------------------

std::string AssetBundleLoader::DependentBundleErrorsText(const std::vector<DependentBundleError>& errors) {
    // An empty list yields just this heading, which is why PackageCourse tests for errors before
    // it asks for the text. Entries are appended in the order in which the failures were
    // collected.
    std::string text = "failed to load/download dependent bundle:";
    for (const auto& error : errors) {
        text += "bundleName:" + error.bundleName + " error:" + std::string(ToString(error.err)) +
                " reason:" + error.reason +
                " kestroStatus:" + "  inMaintenance:" + (error.status.inMaintenance ? "True" : "False") +
                "  isAuthFailed:" + (error.status.isAuthFailed ? "True" : "False");
    }
    return text;
}

std::string AssetBundleLoader::TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the text is copied into name first and
    // the buffer then goes back through std::free, which also accepts null. For int, type.name()
    // is "i" and the result is "int"; if demangling fails, the raw name is returned.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

// ---- Queries and unloading -------------------------------------------------------------------

bool AssetBundleLoader::IsAssetExists(const std::string& assetName) const {
    return assetNamesAndAssetBundleNamesDict.contains(assetName);
}

// The map runs from asset to package, so finding a package means scanning the values; the cost
// grows with the number of assets.
bool AssetBundleLoader::IsBundleExists(const std::string& bundleName) const {
    for (const auto& [asset, bundle] : assetNamesAndAssetBundleNamesDict) {
        if (bundle == bundleName) {
            return true;
        }
    }
    return false;
}

std::string AssetBundleLoader::GetContainedAssetBundleName(const std::string& assetName) const {
    const auto found = assetNamesAndAssetBundleNamesDict.find(assetName);
    // An unknown asset gives an empty string, not an exception; callers that need to tell the
    // cases apart use IsAssetExists.
    return found == assetNamesAndAssetBundleNamesDict.end() ? std::string() : found->second;
}

AssetBundleInfo AssetBundleLoader::AssetBundleInfoOfAsset(const std::string& assetName) const {
    const auto found = assetNamesAndAssetBundleNamesDict.find(assetName);
    if (found == assetNamesAndAssetBundleNamesDict.end()) {
        // A default-constructed record stands for an unknown asset, so no exception is raised for
        // it.
        return AssetBundleInfo();
    }
    return AssetBundleInfoFromBundleName(found->second);
}

std::vector<std::string> AssetBundleLoader::OnMemoryBundleNames() const {
    std::vector<std::string> names;
    for (const auto& [name, package] : onMemoryCache) {
        // An entry can outlast its package when someone else holding the shared pointer unloads
        // it, so the state is asked of the package and not taken from its presence in the map.
        if (package && !package->IsUnloaded()) {
            names.push_back(name);
        }
    }
    return names;
}

// Gives the assets whose package is in memory, whether or not the assets themselves have been
// loaded yet. The package names are collected once up front, so the packages are not asked again
// for each asset.
std::vector<std::string> AssetBundleLoader::OnMemoryAssetNames() const {
    const std::vector<std::string> bundles = OnMemoryBundleNames();
    std::vector<std::string> names;
    for (const auto& [asset, bundle] : assetNamesAndAssetBundleNamesDict) {
        if (Contains(bundles, bundle)) {
            names.push_back(asset);
        }
    }
    return names;
}

// Unloads the package together with the objects loaded from it, then forgets it; a name that is
// not held is ignored. The entry in hashCache stays, and PackageCourse reads that entry only while
// onMemoryCache holds the package.
void AssetBundleLoader::UnloadOnMemoryAssetBundle(const std::string& bundleName) {
    const auto found = onMemoryCache.find(bundleName);
    if (found == onMemoryCache.end()) {
        return;
    }
    if (found->second) {
        found->second->Unload(true);
    }
    onMemoryCache.erase(found);
}

void AssetBundleLoader::UnloadOnMemoryAsset(const std::string& assetNameName) {
    // Works on the whole package: the other assets that came from the same package go with this
    // one.
    UnloadOnMemoryAssetBundle(GetContainedAssetBundleName(assetNameName));
}

// ---- Entry routines --------------------------------------------------------------------------

namespace {

// Turns a relative timeout into an absolute UTC tick. The same tick is handed to the dependencies
// and to the package itself, so a whole request tree shares one deadline instead of starting a new
// one per download. With 1.5 seconds the result is now plus 1.5 times TicksPerSecond, rounded to a
// whole tick; 0 stays 0 and means no limit.
std::int64_t TimeoutTickOf(double timeoutSec) {
    if (timeoutSec == 0) {
        return 0;
    }
    return Platform::Clock::Instance().UtcNow().Ticks() +
           static_cast<std::int64_t>(std::llround(timeoutSec * Platform::TimeSpan::TicksPerSecond));
}

std::string NotContainedReason(const std::string& assetName) {
    return "searching asset name:" + assetName +
           " is not contained by any AssetBundles in all AssetBundleList.";
}

}  // namespace

// Resolves the asset to its package and that package to its listed version, then leaves the rest
// to LoadAssetBundleOnMemory. Both lookups can fail, and each failure is reported through
// loadFailed under the asset name before the first co_yield.
Routine AssetBundleLoader::LoadAsset(std::string assetName, std::type_index type, AssetLoaded loadSucceeded,
                                     LoadFailed loadFailed, double timeoutSec) {
    const auto found = assetNamesAndAssetBundleNamesDict.find(assetName);
    if (found == assetNamesAndAssetBundleNamesDict.end()) {
        loadFailed(assetName, AssetBundleLoadError::NotContained, NotContainedReason(assetName),
                   KestroStatus());
        co_return;
    }
    const std::int64_t timeoutTick = TimeoutTickOf(timeoutSec);
    const std::string bundleName = found->second;
    const AssetBundleInfo info = AssetBundleInfoFromBundleName(bundleName);
    if (AssetBundleInfo::IsEmpty(info)) {
        loadFailed(assetName, AssetBundleLoadError::NoAssetBundleFoundInList,
                   "no assetBundle found:" + bundleName + " in list.", KestroStatus());
        co_return;
    }
    // This is the root of a request tree, so it is not a dependency and gets a fresh list of
    // started dependencies, which its children will share. The callbacks can be moved because
    // nothing after this line uses them.
    Routine package = LoadAssetBundleOnMemory(bundleName, assetName, info.crc, HashOf(info.hash), type,
                                              std::move(loadSucceeded), std::move(loadFailed), timeoutTick,
                                              false, std::make_shared<std::vector<std::string>>());
    co_yield std::move(package);
}

// Follows the path of LoadAsset but ends in LoadSceneOnMemory, so loadSucceeded receives the
// scene's asset name and not the name of its package.
Routine AssetBundleLoader::LoadScene(std::string assetName, LoadSceneMode mode, BundleLoaded loadSucceeded,
                                     LoadFailed loadFailed, bool async, double timeoutSec) {
    const auto found = assetNamesAndAssetBundleNamesDict.find(assetName);
    if (found == assetNamesAndAssetBundleNamesDict.end()) {
        loadFailed(assetName, AssetBundleLoadError::NotContained, NotContainedReason(assetName),
                   KestroStatus());
        co_return;
    }
    const std::int64_t timeoutTick = TimeoutTickOf(timeoutSec);
    const std::string bundleName = found->second;
    const AssetBundleInfo info = AssetBundleInfoFromBundleName(bundleName);
    if (AssetBundleInfo::IsEmpty(info)) {
        loadFailed(assetName, AssetBundleLoadError::NoAssetBundleFoundInList,
                   "no assetBundle found:" + bundleName + " in list.", KestroStatus());
        co_return;
    }
    Routine package = LoadSceneAssetBundleOnMemory(
        bundleName, assetName, mode, info.crc, HashOf(info.hash), std::move(loadSucceeded),
        std::move(loadFailed), async, timeoutTick, false, std::make_shared<std::vector<std::string>>());
    co_yield std::move(package);
}

// ---- Package routines ------------------------------------------------------------------------

Routine AssetBundleLoader::LoadAssetBundleOnMemory(std::string bundleName, std::string assetName,
                                                   std::uint32_t crc, Hash128 hash, std::type_index type,
                                                   AssetLoaded loadSucceeded, LoadFailed loadFailed,
                                                   std::int64_t timeoutTick, bool isDependency,
                                                   DependentNames loadingDependentBundleNames) {
    // Not a coroutine itself: it fills the Course and returns the routine of PackageCourse
    // directly, so no extra routine sits in between. considerDependencies keeps its default of
    // true.
    Course course;
    course.kind = CourseKind::OnMemory;
    course.bundleName = std::move(bundleName);
    course.assetName = std::move(assetName);
    course.crc = crc;
    course.hash = hash;
    course.type = type;
    course.assetLoaded = std::move(loadSucceeded);
    course.loadFailed = std::move(loadFailed);
    course.timeoutTick = timeoutTick;
    course.isDependency = isDependency;
    course.loadingDependentBundleNames = std::move(loadingDependentBundleNames);
    return PackageCourse(std::move(course));
}

Routine AssetBundleLoader::LoadSceneAssetBundleOnMemory(std::string bundleName, std::string sceneAssetName,
                                                        LoadSceneMode mode, std::uint32_t crc, Hash128 hash,
                                                        BundleLoaded loadSucceeded, LoadFailed loadFailed,
                                                        bool async, std::int64_t timeoutTick,
                                                        bool isDependency,
                                                        DependentNames loadingDependentBundleNames) {
    // The type field stays void, since LoadSceneOnMemory asks the package for a SceneReference by
    // itself.
    Course course;
    course.kind = CourseKind::Scene;
    course.bundleName = std::move(bundleName);
    course.assetName = std::move(sceneAssetName);
    course.mode = mode;
    course.async = async;
    course.crc = crc;
    course.hash = hash;
    course.bundleLoaded = std::move(loadSucceeded);
    course.loadFailed = std::move(loadFailed);
    course.timeoutTick = timeoutTick;
    course.isDependency = isDependency;
    course.loadingDependentBundleNames = std::move(loadingDependentBundleNames);
    return PackageCourse(std::move(course));
}

Routine AssetBundleLoader::LoadAssetBundleThenNotUse(std::string bundleName, std::uint32_t crc, Hash128 hash,
                                                     bool considerDependencies, BundleLoaded loadSucceeded,
                                                     LoadFailed loadFailed, std::int64_t timeoutTick,
                                                     bool isDependency,
                                                     DependentNames loadingDependentBundleNames) {
    Course course;
    course.kind = CourseKind::ThenNotUse;
    // PackageCourse reports failures under assetName, so a fetch without an asset uses the package
    // name there. The copy has to come before the next line moves bundleName away.
    course.assetName = bundleName;
    course.bundleName = std::move(bundleName);
    course.crc = crc;
    course.hash = hash;
    course.bundleLoaded = std::move(loadSucceeded);
    course.loadFailed = std::move(loadFailed);
    course.timeoutTick = timeoutTick;
    course.isDependency = isDependency;
    course.considerDependencies = considerDependencies;
    course.loadingDependentBundleNames = std::move(loadingDependentBundleNames);
    return PackageCourse(std::move(course));
}

// The course is taken by value and so lives in the coroutine's frame, which keeps reportName, a
// reference into it, valid across every co_yield. Its callbacks and names are copied into the
// inner routines, not moved, because later steps may need them again.
Routine AssetBundleLoader::PackageCourse(Course course) {
    // The report name: what every failure of this routine names first.
    const std::string& reportName = course.assetName;
    PackageCache& cache = PackageCache::Instance();

    // 1. The package cache reads its index on a worker; a cache that never gets there fails the load.
    for (int frames = 0; !cache.IsReady(); ++frames) {
        // Frames 0 to 299 each yield once and the check at 300 gives up, which is about five
        // seconds at 60 frames a second. The limit counts frames, so timeoutTick has no part in
        // this wait.
        if (frames >= CACHE_WAIT_FRAMES) {
            course.loadFailed(reportName, AssetBundleLoadError::DownloadFailed, "package cache not ready.",
                              KestroStatus());
            co_return;
        }
        co_yield NextFrame();
    }

    // 2.
    const AssetBundleInfo info = AssetBundleInfoFromBundleName(course.bundleName);
    // The entry routines have made this check too, but the package routines can be called
    // directly, and the lists may have been updated during the wait above.
    if (AssetBundleInfo::IsEmpty(info)) {
        course.loadFailed(reportName, AssetBundleLoadError::NoAssetBundleFoundInList,
                          "no assetBundle found:" + course.bundleName + " in list.", KestroStatus());
        co_return;
    }

    // 3. and 4. The dependencies, side by side inside this routine's steps.
    auto errors = std::make_shared<std::vector<DependentBundleError>>();
    // False in just one case: a ThenNotUse course with considerDependencies off.
    const bool loadsDependencies = course.kind != CourseKind::ThenNotUse || course.considerDependencies;
    if (loadsDependencies && !info.dependsBundleNames.empty()) {
        std::vector<Child> children;
        for (const auto& dependency : info.dependsBundleNames) {
            // A dependency that was started elsewhere in this request tree is left to whoever
            // started it. If A needs B and C, and both need D, B's child starts D and C's child
            // skips it. C does not wait for D, but A waits for B, which waits for D, so D has
            // ended before A goes on. Without a shared list this check is skipped.
            if (course.loadingDependentBundleNames &&
                Contains(*course.loadingDependentBundleNames, dependency)) {
                continue;
            }
            // A dependency already in memory needs no child routine, and its name is not added to
            // the shared list.
            if (IsAssetBundleCachedOnMemory(dependency)) {
                continue;
            }
            const AssetBundleInfo record = AssetBundleInfoFromBundleName(dependency);
            if (AssetBundleInfo::IsEmpty(record)) {
                continue;
            }
            // Children report into this shared list instead of to the caller, so a failed
            // dependency does not stop its siblings or the package itself. The shared pointer is
            // captured by value, which keeps the list alive as long as any copy of the callback.
            LoadFailed collect = [errors](const std::string& name, AssetBundleLoadError error,
                                          const std::string& reason, KestroStatus status) {
                errors->emplace_back(name, error, reason, status);
            };
            Routine child;
            if (course.kind == CourseKind::ThenNotUse) {
                // Children of a fetch-only course are fetch-only too and take over
                // considerDependencies, so the choice holds down the whole tree.
                child = LoadAssetBundleThenNotUse(
                    dependency, record.crc, HashOf(record.hash), course.considerDependencies,
                    [](const std::string&) {}, collect, course.timeoutTick, true,
                    course.loadingDependentBundleNames);
            } else {
                // Also used for the dependencies of a scene, which are ordinary packages. With
                // isDependency true the child stops once its package is in memory, so the empty
                // asset name, the void type and the empty success callback are never used to load
                // anything.
                child = LoadAssetBundleOnMemory(
                    dependency, "", record.crc, HashOf(record.hash), typeid(void),
                    [](const std::string&, const AssetHandle&) {}, collect, course.timeoutTick, true,
                    course.loadingDependentBundleNames);
            }
            if (course.loadingDependentBundleNames) {
                // Listed before the loop below steps any child, so that a child looking at its own
                // dependencies already sees all its siblings.
                course.loadingDependentBundleNames->push_back(dependency);
            }
            children.push_back(Child{dependency, std::move(child), false});
        }
        // Steps each unfinished child once per frame. Yielding the children one by one would run
        // them in sequence, whereas here their downloads overlap and the wait lasts as long as the
        // slowest child.
        while (!children.empty()) {
            bool anyRunning = false;
            for (auto& child : children) {
                if (!child.done) {
                    child.done = !child.routine.MoveNext();
                    anyRunning = anyRunning || !child.done;
                }
            }
            // When the last child ends in this pass, the routine goes on in the same frame without
            // another yield.
            if (!anyRunning) {
                break;
            }
            co_yield NextFrame();
        }
    }

    // 5.
    const std::string url = GetAssetBundleDownloadUrl(course.bundleName);

    // 6. One routine at a time downloads a package; the others wait for it and take what it cached.
    if (Contains(loadingAssetBundleNames, course.bundleName)) {
        // With several waiters, the first to resume after the release takes the name again if it
        // has to load the package, and the others see it listed and keep waiting.
        while (Contains(loadingAssetBundleNames, course.bundleName)) {
            co_yield NextFrame();
        }
        // A routine that waited relies on the other one's result: if the listed version did not
        // reach the package cache, it reports failure instead of starting a download of its own.
        if (!cache.IsVersionCached(url, course.hash)) {
            course.loadFailed(reportName, AssetBundleLoadError::DownloadFailed, CACHING_FAILED_REASON,
                              KestroStatus());
            co_return;
        }
    }

    // 7. A package in memory at the listed version is used as it is.
    if (onMemoryCache.contains(course.bundleName)) {
        // A held package is reused only if the listed version is in the package cache and its
        // recorded hash matches. If the list has moved from hash H1 to H2, the package held at H1
        // is dropped and loaded again. A scene course does not compare the recorded hash, and a
        // package without a recorded hash counts as matching.
        const auto held = hashCache.find(course.bundleName);
        const bool sameHash =
            course.kind == CourseKind::Scene || held == hashCache.end() || held->second == course.hash;
        if (cache.IsVersionCached(url, course.hash) && sameHash) {
            // Three outcomes without a download: a fetch has nothing left to do, a root request
            // loads its asset or scene, and a dependency just ends because being in memory was all
            // it needed.
            if (course.kind == CourseKind::ThenNotUse) {
                course.bundleLoaded(course.bundleName);
            } else if (!course.isDependency && course.kind == CourseKind::OnMemory) {
                Routine asset = LoadOnMemoryAssetAsync(course.bundleName, course.assetName, course.type,
                                                       course.assetLoaded, course.loadFailed);
                co_yield std::move(asset);
            } else if (!course.isDependency) {
                Routine scene = LoadSceneOnMemory(course.bundleName, course.assetName, course.mode,
                                                  course.async, course.bundleLoaded, course.loadFailed);
                co_yield std::move(scene);
            }
            co_return;
        }
        // Must happen before the new version is loaded. Objects already loaded from the old
        // package are unloaded with it.
        UnloadOnMemoryAssetBundle(course.bundleName);
    }

    // 8. to 10.
    AssetBundleLoadingConstraint token(course.bundleName, loadingAssetBundleNames);
    // No co_yield lies between the last look at loadingAssetBundleNames and the token above, so no
    // other routine can claim the same name in between. The token lives until this routine ends,
    // so others wanting the package also wait through the asset or scene load below.
    if (course.kind == CourseKind::ThenNotUse) {
        Routine fetch = FetchThenNotUse(course.bundleName, url, course.crc, course.hash, course.bundleLoaded,
                                        course.loadFailed, course.timeoutTick);
        co_yield std::move(fetch);
        // A dependency leaves the closing report to the root of its tree.
        if (course.isDependency) {
            co_return;
        }
        if (!errors->empty()) {
            course.loadFailed(reportName, AssetBundleLoadError::FailedToLoadDependentBundles,
                              DependentBundleErrorsText(*errors), KestroStatus());
        }
        co_return;
    }

    Routine download =
        DownloadAssetThenCacheAndLoadToMemory(course.bundleName, course.assetName, url, course.crc,
                                              course.hash.ToString(), course.loadFailed, course.timeoutTick);
    co_yield std::move(download);
    // If the package is not in memory, the download has already reported why, and a second report
    // here would call loadFailed twice. A dependency also stops here, since it has no asset to
    // load.
    if (!onMemoryCache.contains(course.bundleName) || course.isDependency) {
        co_return;
    }
    // Checked after the download, so the package stays in memory even though the request fails.
    // The asset or scene is not loaded from it while a dependency is missing.
    if (!errors->empty()) {
        course.loadFailed(reportName, AssetBundleLoadError::FailedToLoadDependentBundles,
                          DependentBundleErrorsText(*errors), KestroStatus());
        co_return;
    }
    if (course.kind == CourseKind::OnMemory) {
        Routine asset = LoadOnMemoryAssetAsync(course.bundleName, course.assetName, course.type,
                                               course.assetLoaded, course.loadFailed);
        co_yield std::move(asset);
    } else {
        Routine scene = LoadSceneOnMemory(course.bundleName, course.assetName, course.mode, course.async,
                                          course.bundleLoaded, course.loadFailed);
        co_yield std::move(scene);
    }
}

Routine AssetBundleLoader::FetchThenNotUse(std::string bundleName, std::string url, std::uint32_t crc,
                                           Hash128 hash, BundleLoaded loadSucceeded, LoadFailed loadFailed,
                                           std::int64_t timeoutTick) {
    // Captures by value, since the callback runs during the fetch, long after this function has
    // returned.
    SucceededAction dropPackage = [bundleName, loadSucceeded](const std::string&, const Package& data) {
        // Only the cached copy is wanted: the opened package goes at once.
        if (data) {
            data->Unload(true);
        }
        loadSucceeded(bundleName);
    };
    // A separate copy is needed because bundleName is moved into the same call that also takes the
    // name for failures.
    std::string failedName = bundleName;
    return FetchToCache(std::move(bundleName), std::move(failedName), std::move(url), crc, hash,
                        std::move(dropPackage), std::move(loadFailed), timeoutTick);
}

// Expects the package to be in onMemoryCache; a missing one raises KeyNotFoundException instead of
// calling loadFailed. PackageCourse checks for the entry just before it starts this routine.
Routine AssetBundleLoader::LoadOnMemoryAssetAsync(std::string bundleName, std::string assetName,
                                                  std::type_index type, AssetLoaded loadSucceeded,
                                                  LoadFailed loadFailed) {
    const auto found = onMemoryCache.find(bundleName);
    if (found == onMemoryCache.end() || !found->second) {
        throw Platform::KeyNotFoundException("The given key '" + bundleName +
                                             "' was not present in the dictionary.");
    }
    const std::string fromBundle = " from bundleName:" + bundleName;
    // The last use of the map iterator: the entry may be erased during the waits below, while the
    // request is kept alive by its own shared pointer.
    std::shared_ptr<Platform::Assets::AssetRequest> request = found->second->LoadAssetAsync(assetName, type);
    while (!request->IsDone()) {
        co_yield NextFrame();
    }
    // Only taking the asset is guarded: an error of a callback never turns into a second callback.
    AssetHandle asset;
    try {
        asset = request->Asset();
    } catch (...) {
        loadFailed(assetName, AssetBundleLoadError::AssetLoadFailed,
                   "failed to load assetName:" + assetName + fromBundle +
                       " error:" + Platform::DescribeException(std::current_exception()),
                   KestroStatus());
        co_return;
    }
    // The types are compared for equality, so asking for a base type of the stored object counts
    // as a mismatch and is reported as NullAssetFound.
    const bool usable = !asset.IsDestroyed() && asset.Type() == type;
    try {
        if (!usable) {
            loadFailed(assetName, AssetBundleLoadError::NullAssetFound,
                       "loaded assetName:" + assetName + " type:" + TypeName(type) +
                           " is null. maybe type does not matched." + fromBundle +
                           ". please check asset type and that bundle contains this asset.",
                       KestroStatus());
        } else {
            loadSucceeded(assetName, asset);
        }
    } catch (...) {
        // The error is logged and goes no further, so the routine still ends normally and
        // PackageCourse can finish and release its token.
        Platform::Log::Error("callback of asset load " + assetName +
                             " failed: " + Platform::DescribeException(std::current_exception()));
    }
}

Routine AssetBundleLoader::LoadSceneOnMemory(std::string bundleName, std::string sceneAssetName,
                                             LoadSceneMode mode, bool async, BundleLoaded loadSucceeded,
                                             LoadFailed loadFailed) {
    // The package names the scene; the engine builds it by the name it was registered under.
    const auto found = onMemoryCache.find(bundleName);
    std::shared_ptr<Platform::Assets::SceneReference> scene;
    // Leaves scene empty when the package is not held, so that case is reported through loadFailed
    // below and not thrown as in LoadOnMemoryAssetAsync.
    if (found != onMemoryCache.end() && found->second) {
        scene = found->second->LoadAsset(sceneAssetName, typeid(Platform::Assets::SceneReference))
                    .As<Platform::Assets::SceneReference>();
    }
    if (!scene) {
        loadFailed(sceneAssetName, AssetBundleLoadError::NullAssetFound,
                   "loaded assetName:" + sceneAssetName + " is not a scene of bundleName:" + bundleName + ".",
                   KestroStatus());
        co_return;
    }
    // Both ways of loading leave their failure text here, and an empty text means the scene was
    // loaded. This keeps the report to the caller in one place.
    std::string error;
    if (async) {
        Platform::Task<void> load = Platform::Engine::SceneManager::LoadSceneAsync(scene->SceneName(), mode);
        while (!load.IsCompleted()) {
            co_yield NextFrame();
        }
        // Reached once the task is over, so anything but success here is a final failure and its
        // exception can be read.
        if (!load.IsCompletedSuccessfully()) {
            error = Platform::DescribeException(load.Exception());
        }
    } else {
        // The blocking load has no task to ask, so its exception is turned into the same kind of
        // text.
        try {
            Platform::Engine::SceneManager::LoadScene(scene->SceneName(), mode);
        } catch (...) {
            error = Platform::DescribeException(std::current_exception());
        }
    }
    if (!error.empty()) {
        loadFailed(
            sceneAssetName, AssetBundleLoadError::AssetLoadFailed,
            "failed to load scene:" + sceneAssetName + " from bundleName:" + bundleName + " error:" + error,
            KestroStatus());
        co_return;
    }
    // Outside the try block, so an error raised by the callback is not mistaken for a failed scene
    // load.
    loadSucceeded(sceneAssetName);
}

}  // namespace KestroFramework::AssetBundles
