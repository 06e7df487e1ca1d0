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
// What a build tree holds beside its programs (the packed resources, the sample data) is found from
// the running program's folder too, never by a path compiled in, so that a tree works where it is
// moved to and its objects are the same in every clone.
class DevicePaths {
public:
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path FilesPath();
    static std::filesystem::path StreamingAssetsPath();

    // The folder of the running executable.
    static std::filesystem::path ProgramFolder();
    // `relative` in the program's folder or the nearest of its parents that holds it, a few levels up;
    // nothing when none does.
    static std::optional<std::filesystem::path> FindAboveProgram(const std::filesystem::path& relative);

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
