/*
 * Prepares the master and resource SQLite databases and hands out read handles to them. Initialize
 * clears the cached queries, then brings up both connections, either from the local and packaged
 * files or from a downloaded asset bundle that falls back to those files. Each connection puts a
 * checked file in the local folder and opens it as immutable. One mutex-guarded holder keeps the
 * folders, the bundle source and the two lazily created connections. Configure must run before the
 * first connection is requested, and Initialize before Master or Resource can return a handle.
 */
#include "infrastructure/db/Connection.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <system_error>

#include "infrastructure/db/CachedQueries.h"
#include "infrastructure/db/DatabaseFile.h"
#include "infrastructure/db/master/MasterRecords.h"
#include "infrastructure/db/resource/ResourceRecords.h"
#include "platform/core/BoundedRead.h"
#include "platform/core/Log.h"
#include "platform/core/Storage.h"

namespace VRDA::Infrastructure::DB {
namespace {

namespace fs = std::filesystem;

// A path inside a package archive (a URL) rather than a plain file.
bool IsArchivePath(const std::string& path) {
    return path.find("://") != std::string::npos;
}

std::string JoinPackagePath(const std::string& folder, const std::string& file) {
    if (IsArchivePath(folder)) {
        return folder.empty() || folder.back() == '/' ? folder + file : folder + "/" + file;
    }
    return (fs::path(folder) / file).string();
}

// Collects the table name of each master record type. The type_identity argument only carries the
// type, so no record is constructed.
std::vector<std::string> MasterTables() {
    std::vector<std::string> tables;
    Master::ForEachMasterRecord(
        [&]<class Record>(std::type_identity<Record>) { tables.push_back(Record::Map().Table()); });
    return tables;
}

std::vector<std::string> ResourceTables() {
    std::vector<std::string> tables;
    Resource::ForEachResourceRecord(
        [&]<class Record>(std::type_identity<Record>) { tables.push_back(Record::Map().Table()); });
    return tables;
}

// folders stays empty until Configure or a TestScope sets it, and the connections stay null until
// first requested. TestScope fills this struct by position, so the field order matters.
struct Setup {
    std::optional<DatabaseFolders> folders;
    std::shared_ptr<IAssetBundleSource> assetBundles;
    std::shared_ptr<Connection::DBConnection> master;
    std::shared_ptr<Connection::DBConnection> resource;
};

// The mutex sits outside Setup so that TestScope can swap a whole Setup while holding it.
struct Holder {
    std::mutex mutex;
    Setup setup;
};

Holder& GetHolder() {
    // Never destroyed: readers may still ask for a connection while the process exits.
    static Holder* holder = new Holder();
    return *holder;
}

// The member pointer picks which of the two slots to use. Checking and creating under one lock
// gives simultaneous first callers the same connection. This only builds the object; no database
// file is opened until one of the Init methods runs.
std::shared_ptr<Connection::DBConnection> GetOrCreate(std::shared_ptr<Connection::DBConnection> Setup::*slot,
                                                      const char* name) {
    Holder& holder = GetHolder();
    std::lock_guard lock(holder.mutex);
    auto& connection = holder.setup.*slot;
    if (!connection) {
        if (!holder.setup.folders) {
            throw Platform::InvalidOperationException("the database folders are not configured");
        }
        connection = std::make_shared<Connection::DBConnection>(name, *holder.setup.folders,
                                                                holder.setup.assetBundles);
    }
    return connection;
}

// The answer of one package load, set by whichever framework callback comes first. When the
// framework lets go of both callbacks without calling either, the load counts as failed, so the
// wait always ends.
struct LoadState {
    explicit LoadState(std::string name) : databaseName(std::move(name)) {}
    ~LoadState() {
        // TrySetResult succeeds only if neither callback has answered yet, so a load that was
        // answered logs nothing here.
        if (done.TrySetResult(false)) {
            Platform::Log::Error("database " + databaseName +
                                 ": the framework dropped the package load unanswered");
        }
    }

    std::string databaseName;
    Platform::TaskCompletionSource<bool> done;
};

}  // namespace

// The masterName parameter has been moved from once m_masterName is set, so both paths read the
// member, which must therefore be declared before them. "master" gives the file name master.db in
// both folders.
Connection::DBConnection::DBConnection(std::string masterName, const DatabaseFolders& folders,
                                       std::shared_ptr<IAssetBundleSource> assetBundles)
    : m_masterName(std::move(masterName)),
      m_persistentDatabasePath(folders.filesFolder / (m_masterName + ".db")),
      m_streamingAssetsDatabasePath(JoinPackagePath(folders.packageDataFolder, m_masterName + ".db")),
      m_assetBundles(std::move(assetBundles)) {}

// Returns a copy taken under the lock, so a reader never sees a handle half replaced by
// SetInstance. It is null while no database is open, which Master and Resource turn into an
// exception.
DatabaseHandle Connection::DBConnection::Instance() const {
    std::lock_guard lock(m_mutex);
    return m_instance;
}

void Connection::DBConnection::SetInstance(DatabaseHandle instance) {
    std::lock_guard lock(m_mutex);
    m_instance = std::move(instance);
}

// Passing shared_from_this lets the coroutine own the connection while it runs. The object must
// already be held by a shared_ptr, as GetOrCreate ensures.
Platform::Task<void> Connection::DBConnection::Init() {
    return RunInit(shared_from_this());
}

Platform::Task<void> Connection::DBConnection::InitFromAssetBundle() {
    return RunInitFromAssetBundle(shared_from_this());
}

Platform::Task<void> Connection::DBConnection::RunInit(std::shared_ptr<DBConnection> self) {
    try {
        self->CopyFromPackage();
        self->Open();
    } catch (const std::exception& e) {
        // A data folder the storage refuses (not this user's to read, or read-only or full without a
        // copy in it) keeps no local copy: the packaged one is opened where it stands, so that the
        // screens can still say what is wrong. The next start takes its local copy again. Anything
        // else that stops the copy fails the start, which says so.
        const fs::path& local = self->m_persistentDatabasePath;
        const std::string& packaged = self->m_streamingAssetsDatabasePath;
        std::error_code error;
        // The packaged size serves two purposes: an error shows that there is no readable file to
        // fall back on, and the number tells the storage check how much room the copy needs.
        const auto size = fs::file_size(packaged, error);
        if (error || IsArchivePath(packaged) ||
            Platform::Storage::RefusalOf(local.parent_path(), static_cast<std::uint64_t>(size)) == 0) {
            // Rethrows the original exception with its type intact, when the packaged file cannot
            // be measured, lies in an archive, or the storage reports no refusal (0).
            throw;
        }
        Platform::Log::Warning("database " + self->m_masterName + ": the data folder refuses its copy (" +
                               e.what() + "); reading the packaged file in place");
        self->SetInstance(Platform::Sqlite::Database::Open(packaged, Platform::Sqlite::OpenMode::Immutable));
    }
    co_return;
}

// The lists are built once, on the first call, and then shared by both connections. A name other
// than "master" or "resource" gets an empty list, so no tables are expected of it.
const std::vector<std::string>& Connection::DBConnection::ExpectedTables() const {
    static const std::vector<std::string> master = MasterTables();
    static const std::vector<std::string> resource = ResourceTables();
    static const std::vector<std::string> none;
    return m_masterName == "master" ? master : m_masterName == "resource" ? resource : none;
}

// Decides whether the local file may stay. With a packaged time of 10:00, a local file of 10:00 or
// later stays if it passes its check, while one of 9:00 is replaced. A missing local file, or one
// whose existence cannot be determined, leads straight to the copy.
void Connection::DBConnection::CopyFromPackage() {
    const fs::path& local = m_persistentDatabasePath;
    const std::string& packaged = m_streamingAssetsDatabasePath;
    std::error_code ignored;
    if (fs::exists(local, ignored)) {
        // A copy inside the package archive has no readable time, so it never replaces a local file.
        auto packagedTime = IsArchivePath(packaged) ? fs::file_time_type::min()
                                                    : DatabaseFile::LastWriteTimeOrEarliest(packaged);
        // Equality must count as current: CopyPackagedFile gives the local file the packaged time,
        // so a strict comparison would copy again at every start.
        if (packagedTime <= DatabaseFile::LastWriteTimeOrEarliest(local)) {
            // Kept only while it is whole and of the right kind; else the packaged copy takes over.
            try {
                DatabaseFile::Check(local, ExpectedTables());
                return;
            } catch (const Platform::IOException& e) {
                Platform::Log::Warning("database " + m_masterName + ": the local file fails its check (" +
                                       e.Message() + "); using the packaged copy");
            }
        }
    }
    CopyPackagedFile();
}

void Connection::DBConnection::CopyPackagedFile() {
    const fs::path& local = m_persistentDatabasePath;
    const std::string& packaged = m_streamingAssetsDatabasePath;
    std::error_code ignored;
    if (IsArchivePath(packaged)) {
        Platform::Log::Error("database " + m_masterName + ": cannot read " + packaged +
                             ": the package's data folder is not a plain folder on this platform");
        throw Platform::IOException("file not found: " + packaged);
    }
    if (!fs::exists(packaged, ignored)) {
        Platform::Log::Error("database " + m_masterName + ": " + m_masterName +
                             ".db is missing from the package's data folder (" + packaged +
                             "); copy it there");
        throw Platform::Exception();
    }
    // Bound by the size the file has now: one that grows while it is read is being written, and is
    // no database to copy (read without a bound, a file that kept growing would be read for ever).
    std::error_code sizeError;
    const std::uintmax_t size = fs::file_size(packaged, sizeError);
    // On failure file_size returns the largest possible value, which would be no bound at all, so
    // 0 is passed instead.
    std::string bytes =
        Platform::BoundedRead::Required(packaged, sizeError ? 0 : static_cast<std::size_t>(size));
    // The folder may not exist on a first start, and Replace needs it. A failure here throws and
    // reaches the fallback in RunInit.
    fs::create_directories(local.parent_path());
    // The local copy keeps the packaged copy's time, so that a later package with newer data
    // still counts as newer.
    DatabaseFile::Replace(local, bytes, DatabaseFile::LastWriteTimeOrEarliest(packaged), ExpectedTables());
}

// Callers run this only after the local file has been checked or freshly written.
void Connection::DBConnection::Open() {
    // The client never writes its databases: nothing that appears beside one after the open (a
    // journal SQLite would look for at the start of every read) is ever looked at.
    SetInstance(Platform::Sqlite::Database::Open(m_persistentDatabasePath.string(),
                                                 Platform::Sqlite::OpenMode::Immutable));
}

std::string Connection::DBConnection::MissingAssetMessage() const {
    return std::string("アセットバンドル ") + DBAssetsName + " に、 " + m_masterName + " が存在しません";
}

// Looks up the bundle named after this database, loads its first asset and opens the result. No
// bundle source, no match, an empty asset list or a failed load all end in RunInit, which uses the
// local or packaged file.
Platform::Task<void> Connection::DBConnection::RunInitFromAssetBundle(std::shared_ptr<DBConnection> self) {
    // From here until an open succeeds, Master or Resource throws for this database instead of
    // serving the old data.
    self->SetInstance(nullptr);

    std::optional<std::string> assetName;
    std::string hash;
    if (self->m_assetBundles) {
        for (const auto& list : self->m_assetBundles->AssetBundleLists()) {
            if (list.identity != DBAssetsName) {
                continue;
            }
            for (const auto& bundle : list.assetBundles) {
                if (bundle.bundleName == self->m_masterName) {
                    if (!bundle.assetNames.empty()) {
                        assetName = bundle.assetNames.front();
                        hash = bundle.hash;
                    }
                    // The first bundle with the right name settles the search, even if it lists no
                    // assets; the outer break does the same for the list.
                    break;
                }
            }
            break;
        }
    }

    bool loaded = false;
    if (assetName) {
        Platform::Task<bool> load = LoadFromAssetBundle(self, *assetName, hash);
        loaded = co_await load;
    }
    if (loaded) {
        self->Open();
        co_return;
    }
    Platform::Log::Info(self->MissingAssetMessage());
    Platform::Task<void> fallback = RunInit(self);
    co_await fallback;
}

// Not a coroutine: it starts the load and returns a task that a callback completes later.
// m_assetBundles must not be null, which holds because the caller finds an asset name only through
// it.
Platform::Task<bool> Connection::DBConnection::LoadFromAssetBundle(std::shared_ptr<DBConnection> self,
                                                                   std::string assetName, std::string hash) {
    // After this method returns, only the callbacks own the state. That is what makes its
    // destructor run when the framework drops them both.
    auto state = std::make_shared<LoadState>(self->m_masterName);
    Platform::Task<bool> answer = state->done.Task();
    self->m_assetBundles->LoadTextAsset(
        assetName,
        [state, self, hash](const std::string& name, std::string bytes) {
            try {
                std::string expected = hash;
                // Lower-casing makes a listed "AB12" equal to a computed "ab12". The unsigned char
                // parameter matters because tolower is undefined for negative values.
                std::transform(expected.begin(), expected.end(), expected.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                // An empty hash is refused just like a mismatch, so bytes that cannot be verified
                // never replace the local file.
                if (expected.empty() || DatabaseFile::ContentHash(bytes) != expected) {
                    throw Platform::IOException(hash.empty()
                                                    ? "its package list gives no content hash"
                                                    : "it does not match its package's content hash");
                }
                fs::create_directories(self->m_persistentDatabasePath.parent_path());
                DatabaseFile::Replace(self->m_persistentDatabasePath, bytes, std::nullopt,
                                      self->ExpectedTables());
                // Answered only after Replace has finished, because the waiting coroutine opens
                // the file next.
                state->done.TrySetResult(true);
            } catch (const std::exception& e) {
                Platform::Log::Error("database " + self->m_masterName + ": the downloaded " + name +
                                     " was not written: " + e.what());
                // The exception ends here rather than passing into the framework that made the
                // call; false sends the waiting coroutine to its fallback.
                state->done.TrySetResult(false);
            }
        },
        [state](const std::string& name, const std::string& errorName, const std::string& reason) {
            Platform::Log::Error("アセット読み込み失敗 : " + name + " err:" + errorName +
                                 " reason:" + reason);
            state->done.TrySetResult(false);
        });
    return answer;
}

DatabaseHandle Connection::Master() {
    DatabaseHandle instance = MasterConnection()->Instance();
    if (!instance) {
        throw Platform::InvalidOperationException("the master database is not open");
    }
    return instance;
}

DatabaseHandle Connection::Resource() {
    DatabaseHandle instance = ResourceConnection()->Instance();
    if (!instance) {
        throw Platform::InvalidOperationException("the resource database is not open");
    }
    return instance;
}

std::shared_ptr<Connection::DBConnection> Connection::MasterConnection() {
    return GetOrCreate(&Setup::master, "master");
}

std::shared_ptr<Connection::DBConnection> Connection::ResourceConnection() {
    return GetOrCreate(&Setup::resource, "resource");
}

// Rows cached from the earlier databases are dropped before either one is reopened. Both tasks are
// created before the wait, and the result completes when both have.
Platform::Task<void> Connection::Initialize(From from) {
    CachedQueries::ClearAll();
    std::shared_ptr<DBConnection> master = MasterConnection();
    std::shared_ptr<DBConnection> resource = ResourceConnection();
    Platform::Task<void> first;
    Platform::Task<void> second;
    switch (from) {
        case From::Local:
            first = master->Init();
            second = resource->Init();
            break;
        case From::AssetBundle:
            first = master->InitFromAssetBundle();
            second = resource->InitFromAssetBundle();
            break;
        default:
            throw Platform::InvalidOperationException("unknown database source " +
                                                      std::to_string(static_cast<int>(from)));
    }
    Platform::Task<void> both = Platform::Tasks::WhenAll(first, second);
    co_await both;
}

// Refused once either connection exists, because a connection works out its paths in its
// constructor and would keep the old folders. A null bundle source is allowed: InitFromAssetBundle
// then goes straight to RunInit.
void Connection::Configure(DatabaseFolders folders, std::shared_ptr<IAssetBundleSource> assetBundles) {
    Holder& holder = GetHolder();
    std::lock_guard lock(holder.mutex);
    if (holder.setup.master || holder.setup.resource) {
        throw Platform::InvalidOperationException("the database connections are already in use");
    }
    holder.setup.folders = std::move(folders);
    holder.setup.assetBundles = std::move(assetBundles);
}

// Defined here because Setup is private to this source file.
struct Connection::TestScope::Saved {
    Setup setup;
};

// Swaps the entire setup under the lock. The new one has null connections, so the next request
// builds them on the given folders, while the previous connections wait in m_saved.
Connection::TestScope::TestScope(DatabaseFolders folders, std::shared_ptr<IAssetBundleSource> assetBundles)
    : m_saved(std::make_unique<Saved>()) {
    Holder& holder = GetHolder();
    std::lock_guard lock(holder.mutex);
    m_saved->setup =
        std::exchange(holder.setup, Setup{std::move(folders), std::move(assetBundles), nullptr, nullptr});
}

// Puts the previous setup back, connections included. Nested scopes must end in reverse order, or
// an inner setup would be restored last.
Connection::TestScope::~TestScope() {
    Holder& holder = GetHolder();
    std::lock_guard lock(holder.mutex);
    holder.setup = std::move(m_saved->setup);
}

// The returned task is already complete. A database that is not open shows up as a failed task
// rather than an exception thrown from the call, so callers handle errors in one place.
Platform::Task<DatabaseHandle> DBConnection::InstanceAsync() {
    try {
        return Platform::Tasks::FromResult(Connection::Master());
    } catch (...) {
        return Platform::Tasks::FromException<DatabaseHandle>(std::current_exception());
    }
}

Platform::Task<DatabaseHandle> ResourceDBConnection::InstanceAsync() {
    try {
        return Platform::Tasks::FromResult(Connection::Resource());
    } catch (...) {
        return Platform::Tasks::FromException<DatabaseHandle>(std::current_exception());
    }
}

}  // namespace VRDA::Infrastructure::DB
