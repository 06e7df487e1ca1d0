/*
 * Opens the built-in package on the first load and keeps it in one mutex-guarded state for later
 * loads. Both ways of loading go through OpenPackage, which asks PackagePath for the file and
 * opens it anew when the answer differs from the path last opened. The lock is released again
 * before an asset is read from the package.
 */
#include "platform/assets/Resources.h"

#include <mutex>

#include "platform/assets/LoadedPackage.h"
#include "platform/async/Task.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/Log.h"

namespace Platform::Assets {
namespace {

struct State {
    std::mutex mutex;
    std::optional<std::filesystem::path> testPath;
    std::shared_ptr<LoadedPackage> package;
    std::filesystem::path openedFrom;
};

State& Shared() {
    // Never deleted, so a load still running on a task while the program exits finds the mutex
    // alive.
    static State* state = new State;
    return *state;
}

std::shared_ptr<LoadedPackage> OpenPackage(std::string* error) {
    auto& state = Shared();
    // PackagePath locks the same non-recursive mutex, so it has to be called before the lock below
    // is taken.
    const auto path = Resources::PackagePath();
    std::lock_guard lock(state.mutex);
    if (state.package && state.openedFrom == path) {
        return state.package;
    }
    try {
        // The mutex stays held while the file opens, so simultaneous first loads open it once. If
        // this throws, the state keeps its old values and the next call tries again.
        state.package = LoadedPackage::FromFile("resources", path);
        state.openedFrom = path;
        return state.package;
    } catch (const std::exception& e) {
        if (error) {
            *error = std::string("built-in resources unavailable: ") + e.what();
        }
        Log::Warning(std::string("built-in resources unavailable: ") + e.what());
        return nullptr;
    }
}

}  // namespace

std::filesystem::path Resources::PackagePath() {
    {
        auto& state = Shared();
        std::lock_guard lock(state.mutex);
        if (state.testPath) {
            return *state.testPath;
        }
    }
    // With an error code, a path that cannot be examined counts as not there instead of throwing.
    std::error_code error;
    const auto shipped = DevicePaths::StreamingAssetsPath() / PACKAGE_FILE_NAME;
    if (std::filesystem::is_regular_file(shipped, error)) {
        return shipped;
    }
    // A run from the build tree: the build packs them into "packed" at the tree's top, not a folder
    // named "assets", which would stand in for the shipped one.
    const auto packed = std::filesystem::path("packed") / PACKAGE_FILE_NAME;
    return DevicePaths::FindAboveProgram(packed).value_or(packed);
}

void Resources::SetPackagePathForTesting(std::optional<std::filesystem::path> path) {
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    state.testPath = std::move(path);
    // Makes the next load open the file afresh even when the path is unchanged. Loads in progress
    // keep the old package through their own shared pointer.
    state.package.reset();
}

AssetHandle Resources::LoadHandle(const std::string& path, std::type_index type, std::string* error) {
    auto package = OpenPackage(error);
    if (!package) {
        return {};
    }
    // A fresh life for each load lets UnloadAsset end this object without touching another load of
    // the same path.
    return package->LoadAsset(path, type, error, std::make_shared<AssetLife>());
}

std::shared_ptr<AssetRequest> Resources::LoadAsync(std::string path, std::type_index type) {
    auto request = std::make_shared<AssetRequest>();
    Tasks::Run([request, path = std::move(path), type] {
        std::string error;
        auto package = OpenPackage(&error);
        if (!package) {
            request->Complete({}, std::move(error), false);
            return;
        }
        AssetHandle handle = package->LoadAsset(path, type, &error, std::make_shared<AssetLife>());
        request->Complete(std::move(handle), std::move(error), package->Contains(path));
    });
    return request;
}

void Resources::UnloadAsset(const AssetHandle& asset) {
    // A handle without a life, such as the one a failed open returns, is ignored.
    if (asset.Life()) {
        asset.Life()->alive.store(false);
    }
}

}  // namespace Platform::Assets
