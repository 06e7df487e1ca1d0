#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "infrastructure/db/From.h"
#include "infrastructure/db/IAssetBundleSource.h"
#include "platform/async/Task.h"
#include "platform/sqlite/Database.h"

namespace VRDA::Infrastructure::DB {

// An open database connection, shared by every reader. A connection replaced by a later
// Initialize closes when its last reader lets go of it.
using DatabaseHandle = std::shared_ptr<Platform::Sqlite::Database>;

// Where the two database files live.
struct DatabaseFolders {
    // The app's private files folder, which holds the local master.db and resource.db.
    std::filesystem::path filesFolder;
    // The package's own data folder with the shipped copies. A path containing "://" names a
    // folder inside a package archive, which this platform cannot read.
    std::string packageDataFolder;
};

// The two process-wide database connections, master and resource.
class Connection {
public:
    class IDBConnection {
    public:
        virtual ~IDBConnection() = default;
        // The open connection, or null before the first preparation and while a reload from
        // packages runs.
        virtual DatabaseHandle Instance() const = 0;
        // Prepares the local file from the packaged copy where needed and opens it.
        virtual Platform::Task<void> Init() = 0;
        // Rewrites the local file from the downloaded package and opens it; falls back to Init.
        virtual Platform::Task<void> InitFromAssetBundle() = 0;
    };

    class DBConnection final : public IDBConnection, public std::enable_shared_from_this<DBConnection> {
    public:
        // The identity of the package list that holds the database packages.
        static constexpr const char* DBAssetsName = "main_assets";

        // masterName is "master" or "resource": the package name and the file's base name.
        DBConnection(std::string masterName, const DatabaseFolders& folders,
                     std::shared_ptr<IAssetBundleSource> assetBundles);

        DatabaseHandle Instance() const override;
        Platform::Task<void> Init() override;
        Platform::Task<void> InitFromAssetBundle() override;

        const std::string& MasterName() const noexcept { return m_masterName; }
        const std::filesystem::path& PersistentDatabasePath() const noexcept {
            return m_persistentDatabasePath;
        }
        const std::string& StreamingAssetsDatabasePath() const noexcept {
            return m_streamingAssetsDatabasePath;
        }

    private:
        static Platform::Task<void> RunInit(std::shared_ptr<DBConnection> self);
        static Platform::Task<void> RunInitFromAssetBundle(std::shared_ptr<DBConnection> self);
        // Asks the framework for the downloaded copy and writes it over the local file;
        // answers whether the local file now holds it.
        static Platform::Task<bool> LoadFromAssetBundle(std::shared_ptr<DBConnection> self,
                                                        std::string assetName, std::string hash);
        void CopyFromPackage();
        void CopyPackagedFile();
        // The tables the row records of this database read.
        const std::vector<std::string>& ExpectedTables() const;
        void Open();
        void SetInstance(DatabaseHandle instance);
        std::string MissingAssetMessage() const;

        std::string m_masterName;
        std::filesystem::path m_persistentDatabasePath;
        std::string m_streamingAssetsDatabasePath;
        std::shared_ptr<IAssetBundleSource> m_assetBundles;
        mutable std::mutex m_mutex;
        DatabaseHandle m_instance;
    };

    // The open master, respectively resource, connection. Throws InvalidOperationException
    // when it is not open (before the first Initialize has completed, while a reload from
    // packages runs, or after a failed one).
    static DatabaseHandle Master();
    static DatabaseHandle Resource();

    // Empties the cached master queries, then prepares and opens both databases: from the
    // local files (Local) or from the downloaded packages (AssetBundle). Completes when both
    // are open; fails when either preparation failed.
    static Platform::Task<void> Initialize(From from);

    // Start-up wiring, before the first use of the connections: the folders come from the
    // device layer, the asset packages from the app framework (which may be null: no stored
    // package lists).
    static void Configure(DatabaseFolders folders, std::shared_ptr<IAssetBundleSource> assetBundles);

    // The connection objects themselves (created on first use).
    static std::shared_ptr<DBConnection> MasterConnection();
    static std::shared_ptr<DBConnection> ResourceConnection();

    // Gives a test fresh connections over its own folders and framework, and puts the previous
    // ones back when it goes.
    class TestScope {
    public:
        TestScope(DatabaseFolders folders, std::shared_ptr<IAssetBundleSource> assetBundles);
        ~TestScope();
        TestScope(const TestScope&) = delete;
        TestScope& operator=(const TestScope&) = delete;

    private:
        struct Saved;
        std::unique_ptr<Saved> m_saved;
    };
};

// The master connection as a finished task, for readers that await it.
class DBConnection {
public:
    static Platform::Task<DatabaseHandle> InstanceAsync();
};

// The resource connection as a finished task.
class ResourceDBConnection {
public:
    static Platform::Task<DatabaseHandle> InstanceAsync();
};

}  // namespace VRDA::Infrastructure::DB
