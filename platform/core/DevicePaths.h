#pragma once

#include <filesystem>
#include <optional>

namespace Platform {

// The device's folders, in the roles a phone gives them:
// - PersistentDataPath: the app's writable data folder ($VRDA_DATA_HOME, else
//   $XDG_DATA_HOME/vrda, else ~/.local/share/vrda);
// - FilesPath: the app's private files folder inside it (save file, databases), mode 0700;
// - StreamingAssetsPath: the read-only files shipped with the app ($VRDA_ASSETS_DIR, else the
//   "assets" folder beside the executable or in one of its parents).
// The writable folders are created on first use.
class DevicePaths {
public:
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path FilesPath();
    static std::filesystem::path StreamingAssetsPath();

    // Tests point every writable folder below root; an empty optional puts the real ones back.
    static void SetDataRootForTesting(std::optional<std::filesystem::path> root);
};

// Points the writable folders at a test's own folder for a scope.
class ScopedDataRoot {
public:
    explicit ScopedDataRoot(std::filesystem::path root) {
        DevicePaths::SetDataRootForTesting(std::move(root));
    }
    ~ScopedDataRoot() { DevicePaths::SetDataRootForTesting(std::nullopt); }
    ScopedDataRoot(const ScopedDataRoot&) = delete;
    ScopedDataRoot& operator=(const ScopedDataRoot&) = delete;
};

}  // namespace Platform
