/*
 * Decides whether a path may be treated as the package-cache folder: both texts are reduced to a
 * checked, normalised form and compared, and only then is the file system asked about a symbolic
 * link.
 */
#include "usecase/system/PackageCacheFolder.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace VRDA::UseCase::System::detail {

namespace {

// The path without trailing separators when it is an absolute, non-root folder path without "."
// or ".." parts; nothing otherwise.
std::optional<std::filesystem::path> CheckedFolder(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::filesystem::path path(text);
    // "/data/cache/" becomes "/data/cache"; "/" has no relative part, so the loop stops at once
    // and the next check refuses it.
    while (!path.has_filename() && path.has_relative_path()) {
        path = path.parent_path();
    }
    if (!path.is_absolute() || !path.has_relative_path()) {
        return std::nullopt;
    }
    for (const auto& part : path.relative_path()) {
        if (part == "." || part == ".." || part.empty()) {
            return std::nullopt;
        }
    }
    return path.lexically_normal();
}

}  // namespace

bool IsPackageCacheFolder(const std::string& path, const std::string& packageCacheFolder) {
    const auto folder = CheckedFolder(path);
    const auto expected = CheckedFolder(packageCacheFolder);
    // Testing both for a value first keeps two refused paths from counting as equal.
    if (!folder || !expected || *folder != *expected) {
        return false;
    }
    std::error_code error;
    // Looks at the link itself instead of following it; a folder that does not exist is still
    // accepted.
    const auto status = std::filesystem::symlink_status(*folder, error);
    if (error && status.type() != std::filesystem::file_type::not_found) {
        return false;
    }
    return status.type() != std::filesystem::file_type::symlink;
}

}  // namespace VRDA::UseCase::System::detail
