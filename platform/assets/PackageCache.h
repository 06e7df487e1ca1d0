#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/Hash128.h"
#include "platform/assets/LoadedPackage.h"

namespace Platform::Assets {

// The packages downloaded to the device, one folder of files named by content hash and an index of
// which package name and hash each holds. Versions are keyed by (package name, hash); a package is
// named by the last segment of its URL. The index is read on a worker when the cache is made
// (IsReady turns true then; other calls wait for it), and written on a worker after changes (those
// that come while a write is due join it) to a temporary file renamed over the old one, so a crash
// never leaves it torn; a crash before the write loses only the newest entries, whose files the
// next start deletes. Past the size bound the least
// recently used packages that are not open are deleted. Safe to use from any thread.
class PackageCache {
public:
    PackageCache(std::filesystem::path folder, std::uint64_t maxBytes);
    ~PackageCache();
    PackageCache(const PackageCache&) = delete;
    PackageCache& operator=(const PackageCache&) = delete;

    // The client's own cache folder, under the persistent data folder.
    static std::filesystem::path DefaultFolder();
    // The process-wide cache over DefaultFolder(), bounded by the cache-size setting.
    static PackageCache& Instance();
    static PackageCache* SetInstanceForTesting(PackageCache* cache);

    // The package name of a URL: its last path segment, without query or fragment.
    static std::string NameFromUrl(std::string_view url);

    const std::filesystem::path& Folder() const noexcept { return m_folder; }
    bool IsReady() const;

    bool IsVersionCached(std::string_view url, const Hash128& hash);
    bool IsNameVersionCached(std::string_view name, const Hash128& hash);

    // A fresh file name for a download that is still to be checked (inside the cache's folder, so
    // Insert only renames it).
    std::filesystem::path StagingPath();
    // Moves a checked file into the cache as (name, hash); a version already held keeps its file
    // and the staged one is deleted. False when the file could not be moved.
    bool Insert(std::string name, const Hash128& hash, const std::filesystem::path& checkedFile);
    // Insert, then the version opened from bytes, the checked file's contents that the caller has
    // read already, so the file is not read again; null when the file could not be moved.
    std::shared_ptr<LoadedPackage> InsertAndOpen(std::string name, const Hash128& hash,
                                                 const std::filesystem::path& checkedFile,
                                                 std::vector<std::uint8_t> bytes);
    // Opens the cached version; null when it is not held or its file no longer reads as a package
    // (that entry is then dropped).
    std::shared_ptr<LoadedPackage> Open(std::string_view name, const Hash128& hash);

    // Deletes the folder with every cached package, the index and unfinished downloads, and empties
    // the index in memory; false, and nothing deleted, while any package is open.
    bool ClearCache();
    std::uint64_t TotalBytes();
    std::size_t OpenCount();

private:
    struct Entry {
        std::uint64_t size = 0;
        std::uint64_t lastUsed = 0;
    };
    using Key = std::pair<std::string, Hash128>;

    bool InsertLocked(std::string name, const Hash128& hash, const std::filesystem::path& checkedFile);
    // Counts hash as open until the answer is let go.
    std::shared_ptr<void> PinLocked(const Hash128& hash);
    void LoadIndex();
    void WaitReady(std::unique_lock<std::mutex>& lock);
    // Writes the index on a worker; changes made meanwhile join the write that is still to come,
    // so a download of hundreds of packages writes it a few times instead of once per package.
    void SaveIndexLocked();
    void SaveIndex() noexcept;
    std::string IndexTextLocked() const;
    void EvictLocked();
    std::filesystem::path FileOf(const Hash128& hash) const;
    bool HashStillUsedLocked(const Hash128& hash) const;
    void RemoveEntryLocked(std::map<Key, Entry>::iterator it);

    std::filesystem::path m_folder;
    std::uint64_t m_maxBytes;
    mutable std::mutex m_mutex;
    std::condition_variable m_readyChanged;
    bool m_ready = false;
    std::map<Key, Entry> m_entries;
    // The sizes of all entries, a file shared by two names counted twice: kept as entries come and
    // go, so the bound's check on every insert needs no walk over hundreds of entries under the lock.
    std::uint64_t m_entryBytes = 0;
    // Open packages per hash.
    std::map<Hash128, int> m_open;
    std::uint64_t m_clock = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    bool m_saveScheduled = false;
    int m_savesRunning = 0;
    std::condition_variable m_savesDone;
    std::uint64_t m_indexVersion = 0;
    // Held while the index file is written; a write never replaces a newer one.
    std::mutex m_writeMutex;
    std::uint64_t m_writtenVersion = 0;
    // Packages renamed into the folder whose bytes are not yet known to be on the disk: the index
    // write syncs them before it names them, all of a burst at once, off the download's way.
    std::vector<std::filesystem::path> m_unsynced;
};

}  // namespace Platform::Assets
