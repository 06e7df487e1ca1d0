/*
 * Turns environment variables and the program's own location into the folders the app reads and
 * writes. The writable paths start from one root, which a test override behind a mutex can
 * replace, and are created when asked for; the shipped assets come from a variable or from a
 * search upwards from the executable. Nothing is cached, so a changed override or variable shows
 * in the next call.
 */
#include "platform/core/DevicePaths.h"

#include <sys/stat.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "platform/core/Exceptions.h"

namespace Platform {
namespace {

constexpr const char* APP_FOLDER = "vrda";

std::mutex g_mutex;
std::optional<std::filesystem::path> g_testRoot;

// A variable set to an empty string counts as unset, so an empty XDG_DATA_HOME falls through to
// HOME.
std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

// Creates the folder (and its parents) when missing; the private ones are for the app alone.
std::filesystem::path Ensure(std::filesystem::path folder, bool isPrivate) {
    std::error_code error;
    // The error-code overload lets a failure surface as IOException with the folder named; a
    // folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw IOException("cannot create the folder " + folder.string() + ": " + error.message());
    }
    if (isPrivate) {
        ::chmod(folder.c_str(), 0700);
    }
    return folder;
}

}  // namespace

std::filesystem::path DevicePaths::PersistentDataPath() {
    {
        std::lock_guard lock(g_mutex);
        if (g_testRoot) {
            return Ensure(*g_testRoot, false);
        }
    }
    if (const auto home = FromEnvironment("VRDA_DATA_HOME")) {
        return Ensure(*home, false);
    }
    if (const auto xdg = FromEnvironment("XDG_DATA_HOME")) {
        return Ensure(*xdg / APP_FOLDER, false);
    }
    if (const auto home = FromEnvironment("HOME")) {
        return Ensure(*home / ".local" / "share" / APP_FOLDER, false);
    }
    throw InvalidOperationException("no data folder: neither XDG_DATA_HOME nor HOME is set");
}

std::filesystem::path DevicePaths::FilesPath() {
    return Ensure(PersistentDataPath() / "files", true);
}

std::filesystem::path DevicePaths::StreamingAssetsPath() {
    if (const auto assets = FromEnvironment("VRDA_ASSETS_DIR")) {
        return *assets;
    }
    return FindAboveProgram("assets").value_or("assets");
}

std::filesystem::path DevicePaths::ProgramFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // The empty path of a failed look ends FindAboveProgram's loop before its first turn.
    return error ? std::filesystem::path() : program.parent_path();
}

std::optional<std::filesystem::path> DevicePaths::FindAboveProgram(const std::filesystem::path& relative) {
    std::filesystem::path folder = ProgramFolder();
    // For a program in /a/b this tries /a/b, /a and / in turn, and eight folders at most.
    for (int depth = 0; !folder.empty() && depth < 8; ++depth) {
        // A path that is not there is no error here: look one level up.
        std::error_code missing;
        if (std::filesystem::exists(folder / relative, missing)) {
            return folder / relative;
        }
        // The root is its own parent, so the climb ends there.
        if (folder == folder.parent_path()) {
            break;
        }
        folder = folder.parent_path();
    }
    return std::nullopt;
}

void DevicePaths::SetDataRootForTesting(std::optional<std::filesystem::path> root) {
    std::lock_guard lock(g_mutex);
    g_testRoot = std::move(root);
}

}  // namespace Platform
