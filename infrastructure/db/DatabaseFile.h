#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace VRDA::Infrastructure::DB::DatabaseFile {

// The file's last-write time, or the earliest time when it cannot be read (missing, or a path
// inside an archive).
std::filesystem::file_time_type LastWriteTimeOrEarliest(const std::filesystem::path& path);

// Replaces target with bytes. The bytes go to a temporary file beside target, which must open as
// a sound SQLite database before it is renamed over target; on any failure target is left as
// it was and IOException is thrown. A connection still open on the old file keeps reading it.
// lastWriteTime, when given, becomes the new file's last-write time.
void Replace(const std::filesystem::path& target, std::string_view bytes,
             std::optional<std::filesystem::file_time_type> lastWriteTime = std::nullopt);

// Reads a whole file; throws IOException when it cannot.
std::string ReadAll(const std::filesystem::path& path);

}  // namespace VRDA::Infrastructure::DB::DatabaseFile
