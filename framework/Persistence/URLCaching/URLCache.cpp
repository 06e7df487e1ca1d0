/*
 * Loads the object for a URL from memory, then from storage, then from the network, and passes it
 * to a callback. The LoadFromURLAs overloads turn a URL or key into names and hand over to Load,
 * which downloads to a file if needed, reads that file back and converts it. A mark per URL folder
 * lets one load at a time work there, while others wait and then look in memory again. The mutex
 * guards the table of marks and the table of objects. Purging and clearing remove both files and
 * objects.
 */
#include "framework/Persistence/URLCaching/URLCache.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>

#include "framework/Persistence/Files/FilePersistence.h"
#include "framework/Persistence/NamingHash.h"
#include "platform/async/Task.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/net/IWebClient.h"
#include "platform/net/Url.h"

namespace KestroFramework::Persistence::URLCaching {

namespace {

namespace fs = std::filesystem;

// Gives -1 for a scheme not listed, so NamesOf then writes out whatever real port the URL has.
int DefaultPort(const std::string& scheme) {
    static const std::map<std::string, int> PORTS = {
        {"http", 80}, {"https", 443}, {"ws", 80}, {"wss", 443}, {"ftp", 21}};
    const auto found = PORTS.find(scheme);
    return found == PORTS.end() ? -1 : found->second;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "%XX" becomes its byte; a "%" without two hexadecimal digits stays as written.
std::string PercentDecode(const std::string& text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                decoded.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        decoded.push_back(text[i]);
    }
    return decoded;
}

// A store path must name a folder inside the persistent data folder.
bool IsSafeStorePath(const std::string& storePath) {
    // Joined to the base folder, an empty path would name the base folder itself, which
    // ClearCaching would then delete.
    if (storePath.empty()) {
        return false;
    }
    const fs::path path(storePath);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

// Reduces a listed entry to its last part, since Delete takes the folder and the file name
// separately.
std::string FileNameOf(const std::string& fullPath) {
    return fs::path(fullPath).filename().string();
}

// The outcome of an asynchronous file read, filled on whatever thread the read calls back on and
// taken by the routine on the main thread.
struct ReadOutcome {
    std::mutex mutex;
    bool done = false;
    bool succeeded = false;
    URLCache::Bytes bytes;
    std::string reason;

    bool Done() {
        std::lock_guard lock(mutex);
        return done;
    }
};

// Clears a folder's in-progress mark however the load ends, also when its routine is dropped.
class InProgressMark {
public:
    InProgressMark(std::function<void()> release) : m_release(std::move(release)) {}
    ~InProgressMark() { m_release(); }
    // A copy would run the release twice, so copying is ruled out.
    InProgressMark(const InProgressMark&) = delete;
    InProgressMark& operator=(const InProgressMark&) = delete;

private:
    std::function<void()> m_release;
};

}  // namespace

// What a download came to, for the load that waits on it.
struct DownloadOutcome {
    bool failed = false;
    int status = 0;
    std::string error;
};

URLCache::URLCache(Files::FilePersistence& fp) : filePersist(fp) {}

// With host "h", port 8443 and scheme https, path "/a%20b" and query "v=2" give "h:8443/a b" and
// the Base64 of "?v=2". Port 443 would be left out, so it does not make a separate name. The
// scheme is not part of the name either.
std::optional<URLCache::Names> URLCache::NamesOf(const std::string& url) {
    const auto parts = Platform::Net::ParseUrl(url);
    if (!parts || parts->host.empty()) {
        return std::nullopt;
    }
    std::string authority = parts->host;
    if (parts->port != DefaultPort(parts->scheme)) {
        authority += ":" + std::to_string(parts->port);
    }
    Names names;
    names.urlWithoutHash = authority + PercentDecode(parts->path);
    names.hashSource = parts->query.empty() ? std::string() : Platform::Net::Base64Encode("?" + parts->query);
    return names;
}

URLCache::UrlAndHash URLCache::GenerateFolderAndFilePath(const std::string& urlWithoutHash,
                                                         const std::string& hashSource,
                                                         const std::string& storePath) const {
    // Both names are keyed with the store path, so the same URL gets different names under two
    // store paths.
    return {NamingHash(storePath, urlWithoutHash), NamingHash(storePath, hashSource)};
}

bool URLCache::InProgress(const std::string& folder) {
    std::lock_guard lock(writeLock);
    return cachingLock.find(folder) != cachingLock.end();
}

// The table serves as a set: only the presence of the folder counts, not the value. Clearing a
// mark that is already gone does nothing.
void URLCache::SetInProgress(const std::string& folder, bool inProgress) {
    std::lock_guard lock(writeLock);
    if (inProgress) {
        cachingLock[folder] = CONST_VALUE;
    } else {
        cachingLock.erase(folder);
    }
}

// Returns a copy made under the lock, so the caller can use the object after the lock is released.
// The outer optional tells "not cached" from a cached object that is itself empty.
std::optional<std::any> URLCache::Cached(const std::string& uniquePath) {
    std::lock_guard lock(writeLock);
    const auto found = pathObjectCache.find(uniquePath);
    if (found == pathObjectCache.end()) {
        return std::nullopt;
    }
    return found->second;
}

Platform::Engine::Routine URLCache::LoadFromURLAs(std::string storePath, std::string url,
                                                  Converter bytesToTConverter, LoadedAction onLoaded,
                                                  FailedAction onLoadFailed, Headers requestHeader) {
    const std::optional<Names> names = NamesOf(url);
    if (!names) {
        if (onLoadFailed) {
            onLoadFailed(0, "invalid url:" + url);
        }
        co_return;
    }
    Platform::Engine::Routine loading =
        Load(url, names->urlWithoutHash, names->hashSource, storePath, std::move(bytesToTConverter),
             std::move(onLoaded), std::move(onLoadFailed), std::move(requestHeader));
    co_yield std::move(loading);
}

Platform::Engine::Routine URLCache::LoadFromURLAs(std::string storePath, std::string key, std::string url,
                                                  Converter bytesToTConverter, LoadedAction onLoaded,
                                                  FailedAction onLoadFailed, Headers requestHeader) {
    // A key such as "h/img?v=3" is parsed as an https URL and gives "h/img" as the name and "?v=3"
    // as the version. Only this named form is checked here; url goes on to the download as given.
    const std::string named = key.starts_with("https://") ? key : "https://" + key;
    const std::optional<Names> names = NamesOf(named);
    if (!names) {
        if (onLoadFailed) {
            onLoadFailed(0, "invalid url:" + named);
        }
        co_return;
    }
    Platform::Engine::Routine loading =
        Load(url, names->urlWithoutHash, names->hashSource, storePath, std::move(bytesToTConverter),
             std::move(onLoaded), std::move(onLoadFailed), std::move(requestHeader));
    co_yield std::move(loading);
}

Platform::Engine::Routine URLCache::Load(std::string url, std::string pathWithoutHash, std::string hash,
                                         std::string storePath, Converter bytesToTConverter,
                                         LoadedAction onLoaded, FailedAction onLoadFailed,
                                         Headers requestHeader) {
    if (!IsSafeStorePath(storePath)) {
        if (onLoadFailed) {
            onLoadFailed(0, "refused store path:" + storePath);
        }
        co_return;
    }
    const UrlAndHash names = GenerateFolderAndFilePath(pathWithoutHash, hash, storePath);
    // Two 44-character hashes joined by "_" make an 89-character name. A URL without a query still
    // gets a version part, the hash of the empty text.
    const std::string fileName = names.url + CONST_VALUE + names.hash;
    const std::string folderPath = storePath + "/" + names.url;
    const std::vector<std::string> files = filePersist.FileNamesInDomain(folderPath);
    const std::string uniquePath = folderPath + "/" + fileName;

    // The object comes from the converter of the load that stored it; the converter given to this
    // call is not run.
    if (auto cached = Cached(uniquePath)) {
        if (onLoaded) {
            onLoaded(*cached);
        }
        co_return;
    }
    if (InProgress(names.url)) {
        // The mark covers the folder, so loads of different versions of one URL wait for each
        // other too. This matters because fetching one version deletes the files of the others.
        while (InProgress(names.url)) {
            co_yield Platform::Engine::Wait::NextFrame();
        }
        // The load waited on may have failed or fetched another version; then this one carries on
        // and does the work itself.
        if (auto cached = Cached(uniquePath)) {
            if (onLoaded) {
                onLoaded(*cached);
            }
            co_return;
        }
    }

    // No wait lies between the last InProgress test and this line, so of several waiting routines
    // stepped on one thread the first goes ahead and the rest see its mark and keep waiting.
    SetInProgress(names.url, true);
    // Holds the cache's this pointer, so the cache has to outlive its running routines.
    const InProgressMark mark([this, folder = names.url] { SetInProgress(folder, false); });

    // Tests for the exact version: a folder that holds only another query's file counts as not
    // stored and is emptied before the download.
    const bool stored = !files.empty() && filePersist.IsExist(folderPath, fileName);
    // Every local that lives across a wait sits at the routine's top level, and nothing waited on is a
    // temporary: g++ 12 loses such values across the suspension.
    const auto download = std::make_shared<DownloadOutcome>();
    const auto outcome = std::make_shared<ReadOutcome>();
    if (!stored) {
        // Only one version of a URL stays on storage.
        for (const std::string& file : files) {
            filePersist.Delete(folderPath, FileNameOf(file));
        }
        const fs::path folder = fs::path(filePersist.BasePath()) / folderPath;
        filePersist.CreateDirectory(folder.string());
        Platform::Engine::Routine downloading =
            Download(url, (folder / fileName).string(), requestHeader, download);
        co_yield std::move(downloading);
    }
    // Also reached when nothing was downloaded, since a fresh outcome has failed set to false.
    // After a failure the file is deleted so that a partial body is not taken for a stored version
    // later.
    if (download->failed) {
        filePersist.Delete(folderPath, fileName);
        SetInProgress(names.url, false);
        if (onLoadFailed) {
            onLoadFailed(download->status, download->error);
        }
        co_return;
    }

    // A fresh download is read back from its file, so stored and downloaded bodies take the same
    // path to the converter.
    filePersist.Load(
        folderPath, fileName,
        [outcome](Bytes bytes) {
            std::lock_guard lock(outcome->mutex);
            outcome->bytes = std::move(bytes);
            outcome->succeeded = true;
            outcome->done = true;
        },
        [outcome](const std::string& reason) {
            std::lock_guard lock(outcome->mutex);
            outcome->reason = reason;
            outcome->done = true;
        });
    Platform::Engine::YieldInstruction reading =
        Platform::Engine::Wait::Until([outcome] { return outcome->Done(); });
    co_yield std::move(reading);

    std::any object;
    std::string reason;
    bool converted = false;
    {
        // The read callbacks fill these fields under the same mutex, so bytes and reason are seen
        // complete.
        std::lock_guard lock(outcome->mutex);
        reason = outcome->reason;
        if (outcome->succeeded) {
            try {
                // Without a converter the object is the raw bytes, held as Bytes. An exception
                // from the converter is turned into a failure reason, so it reaches onLoadFailed
                // with code 0.
                object = bytesToTConverter ? bytesToTConverter(outcome->bytes) : std::any(outcome->bytes);
                converted = true;
            } catch (...) {
                reason = "conversion failed:" + Platform::DescribeException(std::current_exception());
            }
        }
    }
    if (converted) {
        {
            std::lock_guard lock(writeLock);
            // Stored before the mark is cleared, so a load waiting on this folder finds the object
            // on its next look. A failed read or conversion stores nothing.
            pathObjectCache[uniquePath] = object;
        }
        SetInProgress(names.url, false);
        if (onLoaded) {
            onLoaded(object);
        }
        co_return;
    }
    SetInProgress(names.url, false);
    if (onLoadFailed) {
        onLoadFailed(0, reason);
    }
}

// Reports through outcome, which the waiting Load reads afterwards. The body goes straight to the
// file through downloadPath.
Platform::Engine::Routine URLCache::Download(std::string url, std::string file, Headers requestHeader,
                                             std::shared_ptr<DownloadOutcome> outcome) {
    Platform::Net::WebRequest request;
    request.method = Platform::Net::HttpMethod::Get;
    request.url = url;
    if (requestHeader) {
        for (const auto& [name, value] : *requestHeader) {
            request.headers.Set(name, value);
        }
    }
    request.downloadPath = file;
    // 5.0 seconds times 1000 gives 5000 milliseconds.
    request.timeout = std::chrono::milliseconds(static_cast<long>(DOWNLOAD_TIMEOUT_SEC * 1000));
    Platform::Task<Platform::Net::WebResponse> sending =
        Platform::Net::WebClient::Instance()->Send(std::move(request));
    co_yield sending;
    try {
        const Platform::Net::WebResponse& response = sending.Result();
        outcome->status = static_cast<int>(response.statusCode);
        outcome->failed = response.isNetworkError || response.IsHttpError();
        // The response's own error text comes first. A failed response with status 404 and no text
        // gives "HTTP/1.1 404", and a success leaves the error empty.
        outcome->error = !response.error.empty() ? response.error
                         : outcome->failed       ? "HTTP/1.1 " + std::to_string(outcome->status)
                                                 : std::string();
    } catch (...) {
        // When Result throws, the status stays 0 and the exception's description becomes the
        // error.
        outcome->failed = true;
        outcome->error = Platform::DescribeException(std::current_exception());
    }
}

// The URL must be spelled as NamesOf gives it, with decoded path and no default port, since the
// folder is found by hashing that exact text.
void URLCache::PurgeCache(const std::string& storePath, const std::string& urlWithoutHash) {
    if (!IsSafeStorePath(storePath)) {
        return;
    }
    const std::string folder = NamingHash(storePath, urlWithoutHash);
    const std::string folderPath = storePath + "/" + folder;
    // Listed before the folder is deleted, because the file name is needed below to build the
    // object's key.
    const std::vector<std::string> files = filePersist.FileNamesInDomain(folderPath);
    if (files.empty()) {
        return;
    }
    filePersist.DeleteDirectory((fs::path(filePersist.BasePath()) / folderPath).string());
    std::lock_guard lock(writeLock);
    // Builds the same key as uniquePath in Load: folder path, "/", file name. It takes the first
    // file because Load removes other versions before it stores a new one.
    pathObjectCache.erase(folderPath + "/" + FileNameOf(files.front()));
}

void URLCache::ClearCaching(const std::string& storePath) {
    if (IsSafeStorePath(storePath)) {
        filePersist.DeleteDirectory((fs::path(filePersist.BasePath()) / storePath).string());
    } else {
        Platform::Log::Warning("url cache: refused store path: " + storePath);
    }
    // Objects are forgotten even when the store path was refused. In-progress marks are left
    // alone, so a load under way can still add its object afterwards.
    std::lock_guard lock(writeLock);
    pathObjectCache.clear();
}

}  // namespace KestroFramework::Persistence::URLCaching
