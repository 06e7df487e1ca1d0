#pragma once

#include <string>

namespace VRDA::UseCase::System::detail {

// Whether path names exactly the package-cache folder and is safe to delete with its contents: both
// absolute, neither a root, no "." or ".." parts (a trailing separator is ignored), equal part by
// part, and the folder, when it exists, not a symbolic link (which would delete elsewhere).
bool IsPackageCacheFolder(const std::string& path, const std::string& packageCacheFolder);

}  // namespace VRDA::UseCase::System::detail
