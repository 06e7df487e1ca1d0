#include "platform/assets/PackageCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/assets/AssetSettings.h"
#include "platform/async/Task.h"
#include "platform/core/BoundedRead.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/FileDescriptor.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Storage.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace Platform::Assets {
namespace {

constexpr const char* INDEX_FILE = "index.json";
// Far above the index of every package the game has ever listed (a row is under 200 bytes), so a
// larger file is something else in its place and is dropped like a damaged one, unread.
constexpr std::size_t MAX_INDEX_BYTES = 16u << 20;
constexpr const char* STAGING_FOLDER = "staging";
constexpr const char* PACKAGE_EXTENSION = ".vpk";
constexpr const char* STAGING_EXTENSION = ".part";
constexpr std::chrono::milliseconds INDEX_WRITE_DELAY{50};

std::mutex g_instanceMutex;
PackageCache* g_testInstance = nullptr;

bool IsPlausibleName(std::string_view name) {
    return !name.empty() && name.size() <= MAX_ASSET_NAME_LENGTH && name.find('\0') == std::string_view::npos;
}

// Writes text beside path, flushes it to the disk and renames it over path.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text) {
    const auto temporary = path.string() + ".tmp";
    FileDescriptor file;
    try {
        file = Storage::OpenOwnFile(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        Storage::ClearWayFor(path);
    } catch (const std::exception& e) {
        Log::Warning(e.what());
        return false;
    }
    if (!file.IsOpen()) {
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const auto n = ::write(file.Get(), text.data() + written, text.size() - written);
        if (n <= 0) {
            file.Close();
            std::remove(temporary.c_str());
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(file.Get()) == 0;
    if (!file.Close() || !synced || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// Flushes a file's or a folder's bytes to the disk; false when it cannot be opened or synced. A FIFO
// put in a package's place is opened without waiting for a writer, and fails its sync.
bool SyncToDisk(const std::filesystem::path& path, bool folder) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (folder ? O_DIRECTORY : 0));
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

PackageCache::PackageCache(std::filesystem::path folder, std::uint64_t maxBytes)
    : m_folder(std::move(folder)), m_maxBytes(maxBytes) {
    Tasks::Run([this] { LoadIndex(); });
}

PackageCache::~PackageCache() {
    std::unique_lock lock(m_mutex);
    WaitReady(lock);
    m_savesDone.wait(lock, [this] { return m_savesRunning == 0; });
}

std::filesystem::path PackageCache::DefaultFolder() {
    return DevicePaths::PersistentDataPath() / "PackageCache";
}

PackageCache& PackageCache::Instance() {
    {
        std::lock_guard lock(g_instanceMutex);
        if (g_testInstance) {
            return *g_testInstance;
        }
    }
    static PackageCache* instance = new PackageCache(
        DefaultFolder(),
        static_cast<std::uint64_t>(Settings::Instance().Get(AssetSettings::CACHE_MAX_BYTES)));
    return *instance;
}

PackageCache* PackageCache::SetInstanceForTesting(PackageCache* cache) {
    std::lock_guard lock(g_instanceMutex);
    return std::exchange(g_testInstance, cache);
}

std::string PackageCache::NameFromUrl(std::string_view url) {
    const auto end = url.find_first_of("?#");
    if (end != std::string_view::npos) {
        url = url.substr(0, end);
    }
    const auto slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

bool PackageCache::IsReady() const {
    std::lock_guard lock(m_mutex);
    return m_ready;
}

void PackageCache::WaitReady(std::unique_lock<std::mutex>& lock) {
    m_readyChanged.wait(lock, [this] { return m_ready; });
}

std::filesystem::path PackageCache::FileOf(const Hash128& hash) const {
    return m_folder / (hash.ToString() + PACKAGE_EXTENSION);
}

void PackageCache::LoadIndex() {
    std::map<Key, Entry> entries;
    std::uint64_t clock = 0;
    // Everything below is cleaned up by name: a link at either folder, to the files folder say,
    // would lead the clean-up to what it names. It is moved aside and a folder of the cache's own
    // made in its place.
    try {
        Storage::OwnFolder(m_folder);
        Storage::OwnFolder(m_folder / STAGING_FOLDER);
    } catch (const std::exception& e) {
        Log::Warning(std::string("package cache folder not made: ") + e.what());
    }
    try {
        auto index = BoundedRead::Of(m_folder / INDEX_FILE, MAX_INDEX_BYTES, Links::Refused);
        if (index.outcome == BoundedRead::Outcome::NotAFile ||
            index.outcome == BoundedRead::Outcome::TooLarge) {
            throw std::runtime_error(index.outcome == BoundedRead::Outcome::NotAFile
                                         ? "not a file"
                                         : "larger than an index can be");
        }
        if (index.outcome == BoundedRead::Outcome::Read) {
            Json::Reader reader;
            auto root = reader.Parse(index.bytes).ReadObject();
            std::string_view key;
            Json::Value value;
            while (root.Next(key, value)) {
                if (key == "clock") {
                    clock = static_cast<std::uint64_t>(value.ReadInt64());
                } else if (key == "entries") {
                    auto list = value.ReadArray();
                    Json::Value element;
                    while (list.Next(element)) {
                        std::string name;
                        std::optional<Hash128> hash;
                        Entry entry;
                        auto fields = element.ReadObject();
                        std::string_view field;
                        Json::Value fieldValue;
                        while (fields.Next(field, fieldValue)) {
                            if (field == "name") {
                                name = std::string(fieldValue.ReadString());
                            } else if (field == "hash") {
                                hash = Hash128::Parse(fieldValue.ReadString());
                            } else if (field == "size") {
                                entry.size = static_cast<std::uint64_t>(fieldValue.ReadInt64());
                            } else if (field == "used") {
                                entry.lastUsed = static_cast<std::uint64_t>(fieldValue.ReadInt64());
                            }
                        }
                        std::error_code sizeError;
                        if (IsPlausibleName(name) && hash &&
                            std::filesystem::file_size(FileOf(*hash), sizeError) == entry.size &&
                            !sizeError) {
                            entries[{name, *hash}] = entry;
                        }
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        Log::Warning(std::string("package cache index unreadable, starting empty: ") + e.what());
        entries.clear();
    }
    // Files no entry names (left by a crash between a rename and the index write) and unfinished
    // downloads are removed.
    std::set<std::string> referenced;
    for (const auto& [key, entry] : entries) {
        referenced.insert(key.second.ToString() + PACKAGE_EXTENSION);
    }
    Storage::RemoveMadeIn(m_folder, [&referenced](std::string_view name) {
        return name.ends_with(PACKAGE_EXTENSION) && !referenced.contains(std::string(name));
    });
    Storage::RemoveMadeIn(m_folder / STAGING_FOLDER,
                          [](std::string_view name) { return name.ends_with(STAGING_EXTENSION); });
    std::uint64_t entryBytes = 0;
    for (const auto& [key, entry] : entries) {
        clock = std::max(clock, entry.lastUsed);
        entryBytes += entry.size;
    }
    std::lock_guard lock(m_mutex);
    m_entries = std::move(entries);
    m_entryBytes = entryBytes;
    m_clock = clock;
    m_ready = true;
    m_readyChanged.notify_all();
}

void PackageCache::SaveIndexLocked() {
    ++m_indexVersion;
    if (m_saveScheduled) {
        return;
    }
    m_saveScheduled = true;
    ++m_savesRunning;
    try {
        Tasks::Run([this] { SaveIndex(); });
    } catch (const std::exception& e) {
        m_saveScheduled = false;
        --m_savesRunning;
        Log::Warning(std::string("package cache index write not started: ") + e.what());
    }
}

void PackageCache::SaveIndex() noexcept {
    try {
        // A download brings its packages a few milliseconds apart: they wait a moment to share a write.
        std::this_thread::sleep_for(INDEX_WRITE_DELAY);
        // Taken before the snapshot: a later write must not name packages this one has yet to sync.
        std::lock_guard write(m_writeMutex);
        std::string text;
        std::uint64_t version = 0;
        std::vector<std::filesystem::path> unsynced;
        {
            std::lock_guard lock(m_mutex);
            m_saveScheduled = false;
            text = IndexTextLocked();
            version = m_indexVersion;
            unsynced = std::exchange(m_unsynced, {});
        }
        // The index names a package only once its bytes are on the disk: after a power loss the
        // packages it names are whole, and those it does not name are removed at the next start. A
        // package deleted meanwhile needs no sync; one that cannot be synced keeps the older index.
        std::vector<std::filesystem::path> failed;
        for (const auto& file : unsynced) {
            std::error_code gone;
            if (!SyncToDisk(file, false) && std::filesystem::exists(file, gone)) {
                failed.push_back(file);
            }
        }
        if (!failed.empty()) {
            Log::Warning("package cache files could not be synced; the index is written later");
            std::lock_guard lock(m_mutex);
            m_unsynced.insert(m_unsynced.end(), failed.begin(), failed.end());
        } else if (version > m_writtenVersion) {
            m_writtenVersion = version;
            if (!WriteFileAtomically(m_folder / INDEX_FILE, text)) {
                Log::Warning("package cache index could not be written");
            } else if (!SyncToDisk(m_folder, true)) {
                // The renames of the index and of the packages it names last only once the folder
                // is on the disk.
                Log::Warning("package cache folder could not be synced");
            }
        }
    } catch (const std::exception& e) {
        try {
            Log::Warning(std::string("package cache index not written: ") + e.what());
        } catch (...) {
        }
    }
    std::lock_guard lock(m_mutex);
    if (--m_savesRunning == 0) {
        m_savesDone.notify_all();
    }
}

std::string PackageCache::IndexTextLocked() const {
    Json::Writer writer;
    writer.WriteBeginObject();
    writer.WritePropertyName("clock");
    writer.WriteInt64(static_cast<std::int64_t>(m_clock));
    writer.WriteValueSeparator();
    writer.WritePropertyName("entries");
    writer.WriteBeginArray();
    bool first = true;
    for (const auto& [key, entry] : m_entries) {
        if (!first) {
            writer.WriteValueSeparator();
        }
        first = false;
        writer.WriteBeginObject();
        writer.WritePropertyName("name");
        writer.WriteString(key.first);
        writer.WriteValueSeparator();
        writer.WritePropertyName("hash");
        writer.WriteString(key.second.ToString());
        writer.WriteValueSeparator();
        writer.WritePropertyName("size");
        writer.WriteInt64(static_cast<std::int64_t>(entry.size));
        writer.WriteValueSeparator();
        writer.WritePropertyName("used");
        writer.WriteInt64(static_cast<std::int64_t>(entry.lastUsed));
        writer.WriteEndObject();
    }
    writer.WriteEndArray();
    writer.WriteEndObject();
    return writer.TakeText();
}

bool PackageCache::IsVersionCached(std::string_view url, const Hash128& hash) {
    return IsNameVersionCached(NameFromUrl(url), hash);
}

bool PackageCache::IsNameVersionCached(std::string_view name, const Hash128& hash) {
    std::unique_lock lock(m_mutex);
    WaitReady(lock);
    return m_entries.contains(Key{std::string(name), hash});
}

std::filesystem::path PackageCache::StagingPath() {
    std::unique_lock lock(m_mutex);
    WaitReady(lock);
    // A clear deletes the folder itself; the next download makes it again. The download is written
    // by name, so a link put at the folder since the start would lead it elsewhere.
    try {
        Storage::OwnFolder(m_folder / STAGING_FOLDER);
    } catch (const std::exception& e) {
        Log::Warning(std::string("package cache staging folder not made: ") + e.what());
    }
    return m_folder / STAGING_FOLDER / (Storage::UniqueName("") + STAGING_EXTENSION);
}

bool PackageCache::HashStillUsedLocked(const Hash128& hash) const {
    for (const auto& [key, entry] : m_entries) {
        if (key.second == hash) {
            return true;
        }
    }
    return false;
}

void PackageCache::RemoveEntryLocked(std::map<Key, Entry>::iterator it) {
    const Hash128 hash = it->first.second;
    m_entryBytes -= it->second.size;
    m_entries.erase(it);
    if (!HashStillUsedLocked(hash)) {
        std::error_code error;
        std::filesystem::remove(FileOf(hash), error);
    }
}

bool PackageCache::Insert(std::string name, const Hash128& hash, const std::filesystem::path& checkedFile) {
    std::unique_lock lock(m_mutex);
    WaitReady(lock);
    return InsertLocked(std::move(name), hash, checkedFile);
}

std::shared_ptr<LoadedPackage> PackageCache::InsertAndOpen(std::string name, const Hash128& hash,
                                                           const std::filesystem::path& checkedFile,
                                                           std::vector<std::uint8_t> bytes) {
    std::shared_ptr<void> pin;
    {
        std::unique_lock lock(m_mutex);
        WaitReady(lock);
        if (!InsertLocked(name, hash, checkedFile)) {
            return nullptr;
        }
        // Pinned under the same lock as the insert: no other insert's eviction may come between.
        pin = PinLocked(hash);
    }
    try {
        return LoadedPackage::FromBytes(std::move(name), std::move(bytes), std::move(pin));
    } catch (const std::exception& e) {
        Log::Warning(std::string("inserted package not opened: ") + e.what());
        return nullptr;
    }
}

bool PackageCache::InsertLocked(std::string name, const Hash128& hash,
                                const std::filesystem::path& checkedFile) {
    std::error_code error;
    const auto target = FileOf(hash);
    const auto size = std::filesystem::file_size(checkedFile, error);
    if (error) {
        return false;
    }
    try {
        Storage::ClearWayFor(target);
    } catch (const std::exception& e) {
        Log::Warning(std::string("package not cached: ") + e.what());
        std::filesystem::remove(checkedFile, error);
        return false;
    }
    const bool present = std::filesystem::exists(target, error);
    if (present && HashStillUsedLocked(hash)) {
        std::filesystem::remove(checkedFile, error);
    } else {
        // A file of the hash that no entry uses may still be named by the index on the disk, which
        // is rewritten only later: the one that replaces it must be on the disk before it takes
        // the name, so that after a power loss the name never holds a torn file.
        if (present && !SyncToDisk(checkedFile, false)) {
            std::filesystem::remove(checkedFile, error);
            return false;
        }
        // The rename is the commit in memory: a crash before the index names the package leaves a
        // file no entry names, removed at the next start.
        std::filesystem::rename(checkedFile, target, error);
        if (error) {
            std::filesystem::remove(checkedFile, error);
            return false;
        }
        if (!present) {
            m_unsynced.push_back(target);
        }
    }
    Entry& entry = m_entries[{std::move(name), hash}];
    m_entryBytes += size - entry.size;
    entry = Entry{size, ++m_clock};
    EvictLocked();
    SaveIndexLocked();
    return true;
}

void PackageCache::EvictLocked() {
    // Within the bound even counting a file shared by two names twice: the common case, checked
    // without building the set of files for every package a download brings.
    if (m_entryBytes <= m_maxBytes) {
        return;
    }
    auto total = [this] {
        std::uint64_t bytes = 0;
        std::set<Hash128> counted;
        for (const auto& [key, entry] : m_entries) {
            if (counted.insert(key.second).second) {
                bytes += entry.size;
            }
        }
        return bytes;
    };
    while (total() > m_maxBytes) {
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            const bool open = m_open.contains(it->first.second) && m_open[it->first.second] > 0;
            // The newest entry stays even alone past the bound: it was just asked for.
            if (!open && it->second.lastUsed != m_clock &&
                (oldest == m_entries.end() || it->second.lastUsed < oldest->second.lastUsed)) {
                oldest = it;
            }
        }
        if (oldest == m_entries.end()) {
            return;
        }
        RemoveEntryLocked(oldest);
    }
}

std::shared_ptr<void> PackageCache::PinLocked(const Hash128& hash) {
    ++m_open[hash];
    std::weak_ptr<int> alive = m_alive;
    return std::shared_ptr<void>(nullptr, [this, alive, hash](void*) {
        if (alive.lock()) {
            std::lock_guard lock(m_mutex);
            if (--m_open[hash] <= 0) {
                m_open.erase(hash);
            }
        }
    });
}

std::shared_ptr<LoadedPackage> PackageCache::Open(std::string_view name, const Hash128& hash) {
    std::filesystem::path file;
    std::uint64_t size = 0;
    std::shared_ptr<void> pin;
    {
        std::unique_lock lock(m_mutex);
        WaitReady(lock);
        const auto found = m_entries.find(Key{std::string(name), hash});
        if (found == m_entries.end()) {
            return nullptr;
        }
        found->second.lastUsed = ++m_clock;
        pin = PinLocked(hash);
        file = FileOf(hash);
        size = found->second.size;
    }
    // Read as the start reads its files: whatever was put in the package's place since it was cached
    // (a FIFO, a link to an endless device, a folder) is refused at once and unread, as is a file of
    // another size, and the entry goes as a damaged one does, so the package is fetched again.
    try {
        return LoadedPackage::FromFile(std::string(name), file, size, std::move(pin));
    } catch (const std::exception& e) {
        Log::Warning(std::string("cached package dropped: ") + e.what());
        pin.reset();
        std::lock_guard lock(m_mutex);
        const auto found = m_entries.find(Key{std::string(name), hash});
        if (found != m_entries.end()) {
            RemoveEntryLocked(found);
            SaveIndexLocked();
        }
        return nullptr;
    }
}

bool PackageCache::ClearCache() {
    std::unique_lock lock(m_mutex);
    WaitReady(lock);
    if (!m_open.empty()) {
        return false;
    }
    // The index in memory goes with the files: every later question about a package answers from
    // the emptied folder, and the next download of it fetches it again.
    m_entries.clear();
    m_entryBytes = 0;
    m_unsynced.clear();
    std::error_code error;
    std::filesystem::remove_all(m_folder, error);
    if (error) {
        Log::Warning("package cache folder not wholly deleted: " + error.message());
        SaveIndexLocked();
        return false;
    }
    return true;
}

std::uint64_t PackageCache::TotalBytes() {
    std::unique_lock lock(m_mutex);
    WaitReady(lock);
    std::uint64_t bytes = 0;
    std::set<Hash128> counted;
    for (const auto& [key, entry] : m_entries) {
        if (counted.insert(key.second).second) {
            bytes += entry.size;
        }
    }
    return bytes;
}

std::size_t PackageCache::OpenCount() {
    std::lock_guard lock(m_mutex);
    std::size_t count = 0;
    for (const auto& [hash, n] : m_open) {
        count += static_cast<std::size_t>(n);
    }
    return count;
}

}  // namespace Platform::Assets
