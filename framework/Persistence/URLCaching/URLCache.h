#pragma once

#include <any>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/engine/Routine.h"

namespace KestroFramework::Persistence::Files {
class FilePersistence;
}

namespace KestroFramework::Persistence::URLCaching {

struct DownloadOutcome;

// Keeps the body of a URL as one file under a caller-named folder (the store path) of the
// persistent data folder, and hands it back as the object a caller's converter makes of it. The
// network is asked only when neither memory nor storage holds the requested version, the URL's
// query; fetching a new version deletes the older one's file.
//
// Everything runs on the main thread: the routines are stepped by the dispatcher, and the file reads
// come back to the routine that started them, so the converter, the object table and both callbacks
// are never on another thread. Objects are held type-erased; the framework's typed front casts.
class URLCache {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Converter = std::function<std::any(const Bytes&)>;
    using LoadedAction = std::function<void(const std::any&)>;
    using FailedAction = std::function<void(int code, const std::string& reason)>;
    using Headers = std::shared_ptr<Platform::OrderedMap<std::string, std::string>>;

    static constexpr const char* CONST_VALUE = "_";
    static constexpr double DOWNLOAD_TIMEOUT_SEC = 5.0;

    struct UrlAndHash {
        std::string url;   // the folder name
        std::string hash;  // the version part of the file name
    };

    explicit URLCache(Files::FilePersistence& fp);

    // A url that is not an absolute URL with a host fails with code 0.
    Platform::Engine::Routine LoadFromURLAs(std::string storePath, std::string url,
                                            Converter bytesToTConverter, LoadedAction onLoaded,
                                            FailedAction onLoadFailed, Headers requestHeader = nullptr);
    // Named after key (with "https://" put in front when it lacks it); the download goes to url.
    Platform::Engine::Routine LoadFromURLAs(std::string storePath, std::string key, std::string url,
                                            Converter bytesToTConverter, LoadedAction onLoaded,
                                            FailedAction onLoadFailed, Headers requestHeader = nullptr);
    // A store path that is empty, absolute or holds ".." fails with code 0: it would reach past the
    // cache's own folders.
    Platform::Engine::Routine Load(std::string url, std::string pathWithoutHash, std::string hash,
                                   std::string storePath, Converter bytesToTConverter, LoadedAction onLoaded,
                                   FailedAction onLoadFailed, Headers requestHeader = nullptr);

    UrlAndHash GenerateFolderAndFilePath(const std::string& urlWithoutHash, const std::string& hashSource,
                                         const std::string& storePath) const;
    // Forgets every stored version of one URL (given without its query) and its object in memory.
    void PurgeCache(const std::string& storePath, const std::string& urlWithoutHash);
    // Deletes the store path's folder and forgets every object in memory, of every store path. An
    // empty or unsafe store path deletes nothing on storage.
    void ClearCaching(const std::string& storePath);

    // The URL as the cache names it: authority and decoded path, and the Base64 of "?query" (empty
    // without a query). Empty when url is not an absolute URL with a host.
    struct Names {
        std::string urlWithoutHash;
        std::string hashSource;
    };
    static std::optional<Names> NamesOf(const std::string& url);

private:
    Platform::Engine::Routine Download(std::string url, std::string file, Headers requestHeader,
                                       std::shared_ptr<DownloadOutcome> outcome);
    bool InProgress(const std::string& folder);
    void SetInProgress(const std::string& folder, bool inProgress);
    std::optional<std::any> Cached(const std::string& uniquePath);

    Files::FilePersistence& filePersist;
    std::mutex writeLock;
    std::unordered_map<std::string, std::string> cachingLock;
    std::unordered_map<std::string, std::any> pathObjectCache;
};

}  // namespace KestroFramework::Persistence::URLCaching
