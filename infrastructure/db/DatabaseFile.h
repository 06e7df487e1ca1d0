#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VRDA::Infrastructure::DB::DatabaseFile {

// The file's last-write time, or the earliest time when it cannot be read (missing, or a path
// inside an archive).
std::filesystem::file_time_type LastWriteTimeOrEarliest(const std::filesystem::path& path);

// Throws IOException, saying what is wrong, unless path opens as a structurally sound SQLite
// database that holds at least one table and every one of expectedTables.
void Check(const std::filesystem::path& path, const std::vector<std::string>& expectedTables);

// Replaces target with bytes. The bytes go to a temporary file beside target, which must pass
// Check before it is renamed over target; on any failure target is left as it was and IOException
// is thrown. Whatever stands at target and is no regular file (a folder, say) is moved aside first:
// a rename cannot replace a folder, and nothing could ever be written there again. A connection
// still open on the old file keeps reading it. No -wal or -shm file of the old file stays beside the
// new one, where SQLite would apply it to the wrong database. lastWriteTime, when given, becomes the
// new file's last-write time.
void Replace(const std::filesystem::path& target, std::string_view bytes,
             std::optional<std::filesystem::file_time_type> lastWriteTime = std::nullopt,
             const std::vector<std::string>& expectedTables = {});

// The content hash of some bytes as package lists write it: the first half of their SHA-256, as
// 32 lower-case hexadecimal digits.
std::string ContentHash(std::string_view bytes);

}  // namespace VRDA::Infrastructure::DB::DatabaseFile
