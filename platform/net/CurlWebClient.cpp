#include "platform/net/CurlWebClient.h"

#include <curl/curl.h>
#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Storage.h"

namespace Platform::Net {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Idle connections kept for later requests, across every server the client talks to.
constexpr int MAX_KEPT_CONNECTIONS = 16;

void InitCurlOnce() {
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) {
        throw InvalidOperationException(std::string("libcurl cannot start: ") + curl_easy_strerror(code));
    }
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
};

std::optional<Origin> OriginOf(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    auto part = [&](CURLUPart which, unsigned flags) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl_url_get(handle.get(), which, &text, flags) != CURLUE_OK || text == nullptr) {
            return std::nullopt;
        }
        std::string value(text);
        curl_free(text);
        return value;
    };
    auto scheme = part(CURLUPART_SCHEME, 0);
    auto host = part(CURLUPART_HOST, 0);
    auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port) {
        return std::nullopt;
    }
    return Origin{*scheme, *host, *port};
}

bool SameOrigin(const std::string& from, const std::string& to) {
    const auto a = OriginOf(from);
    const auto b = OriginOf(to);
    return a && b && EqualsIgnoreCase(a->scheme, b->scheme) && EqualsIgnoreCase(a->host, b->host) &&
           a->port == b->port;
}

bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The file a download writes: a temporary name beside its target, or the target itself.
std::string WritePathOf(const WebRequest& request) {
    return request.downloadInPlace ? request.downloadPath->string()
                                   : request.downloadPath->string() + ".part";
}

// A download is written into one of the client's own folders, so its file is opened as the client's
// own files are: the open neither waits on a FIFO nor writes through a link put at the path, and
// what stands there that is no file is moved aside. Throws when it cannot be opened.
FilePtr OpenDownloadFile(const WebRequest& request) {
    const std::string path = WritePathOf(request);
    FileDescriptor fd = Storage::OpenOwnFile(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd.IsOpen()) {
        if (FilePtr file{::fdopen(fd.Get(), "wb")}) {
            fd.Release();
            return file;
        }
    }
    Storage::ThrowWriteError("cannot write the download file " + request.downloadPath->string(), errno);
}

bool HasBody(HttpMethod method) {
    return method == HttpMethod::Post || method == HttpMethod::Put;
}

// Aborts asked for by cancelled requests, handed to the I/O thread. Shared with the cancellation
// callbacks, which may outlive the client.
struct AbortQueue {
    std::mutex mutex;
    CURLM* multi = nullptr;  // null once the client is going
    std::vector<std::uint64_t> ids;

    void Push(std::uint64_t id) {
        std::lock_guard lock(mutex);
        if (multi != nullptr) {
            ids.push_back(id);
            curl_multi_wakeup(multi);
        }
    }
    std::vector<std::uint64_t> Take() {
        std::lock_guard lock(mutex);
        return std::exchange(ids, {});
    }
    void Close() {
        std::lock_guard lock(mutex);
        multi = nullptr;
        ids.clear();
    }
};

// One request on its way, owned by the I/O thread from submission to completion.
struct Transfer {
    WebRequest request;
    HttpMethod method = HttpMethod::Get;  // the method of the current hop
    std::string currentUrl;
    TaskCompletionSource<WebResponse> completion;
    std::shared_ptr<SynchronizationContext> context;
    SteadyClock::time_point started = SteadyClock::now();
    int redirects = 0;
    // Sent again once on a new connection after the kept one it first went out on was found closed.
    bool resent = false;
    std::uint64_t id = 0;
    CancellationTokenRegistration abortRegistration;

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    std::vector<HttpHeaders::Entry> headerLines;
    std::string body;
    FilePtr file;
    bool writeFailed = false;
    // The most body bytes this reply may bring, and how many the current hop has brought.
    std::uint64_t maxBodyBytes = 0;
    std::uint64_t received = 0;
    bool tooLarge = false;
    // A callback could not take the data (out of memory, say); the transfer ends as a network error.
    std::string callbackError;

    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headerList);
        DropBody();
    }

    // Frees what the reply brought so far: its bytes in memory, or the part file of a download.
    void DropBody() noexcept {
        std::string().swap(body);
        if (file) {
            file.reset();
            std::error_code ignored;
            std::filesystem::remove(WritePathOf(request), ignored);
        }
    }

    std::string Describe() const { return std::string(ToString(request.method)) + " " + request.url; }

    // Both hand-backs swallow what they throw: nothing may leave the I/O thread's loop.
    void Complete(WebResponse response) noexcept {
        try {
            if (context) {
                context->Post([completion = completion, response = std::move(response)]() mutable {
                    completion.TrySetResult(std::move(response));
                });
            } else {
                completion.TrySetResult(std::move(response));
            }
        } catch (...) {
            LogQuietly(": the reply cannot be handed back");
        }
    }

    void Fail(std::exception_ptr error) noexcept {
        try {
            if (context) {
                context->Post(
                    [completion = completion, error]() mutable { completion.TrySetException(error); });
            } else {
                completion.TrySetException(error);
            }
        } catch (...) {
            LogQuietly(": the failure cannot be handed back");
        }
    }

    void Cancel() noexcept {
        try {
            if (context) {
                context->Post([completion = completion]() mutable { completion.TrySetCanceled(); });
            } else {
                completion.TrySetCanceled();
            }
        } catch (...) {
            LogQuietly(": the abort cannot be handed back");
        }
    }

    void LogQuietly(std::string_view what) const noexcept {
        try {
            Log::Error("HTTP " + Describe() + std::string(what));
        } catch (...) {
        }
    }

    // Ends the request as one that got no reply.
    void CompleteAsNetworkError(std::string detail) noexcept {
        try {
            WebResponse response;
            response.method = request.method;
            response.url = request.url;
            response.isNetworkError = true;
            response.error = std::move(detail);
            Complete(std::move(response));
        } catch (...) {
            LogQuietly(": the reply cannot be handed back");
        }
    }
};

std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

void TakeHeader(Transfer* transfer, std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line: the headers of an interim reply (100 Continue, say) are not the reply's.
        transfer->headerLines.clear();
    } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        // An obsolete folded line continues the previous header's value.
        if (!transfer->headerLines.empty()) {
            transfer->headerLines.back().second += " ";
            transfer->headerLines.back().second += Trim(line);
        }
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        transfer->headerLines.emplace_back(std::string(Trim(line.substr(0, colon))),
                                           std::string(Trim(line.substr(colon + 1))));
    }
}

// libcurl calls back from C: an exception must never unwind through it.
size_t OnHeader(char* data, size_t size, size_t count, void* user) noexcept {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t length = size * count;
    try {
        TakeHeader(transfer, std::string_view(data, length));
    } catch (...) {
        transfer->callbackError = "cannot take the reply headers: " + CurrentExceptionText();
        return 0;
    }
    return length;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) noexcept {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t length = size * count;
    if (length > transfer->maxBodyBytes - transfer->received) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->received += length;
    if (transfer->file) {
        if (std::fwrite(data, 1, length, transfer->file.get()) != length) {
            transfer->writeFailed = true;
            return 0;
        }
    } else {
        try {
            transfer->body.append(data, length);
        } catch (...) {
            transfer->callbackError = "cannot take the reply body: " + CurrentExceptionText();
            return 0;
        }
    }
    if (transfer->request.bodyObserver) {
        try {
            transfer->request.bodyObserver->Add(
                std::span(reinterpret_cast<const std::uint8_t*>(data), length));
        } catch (...) {
            transfer->callbackError = "the reply body's observer failed: " + CurrentExceptionText();
            return 0;
        }
    }
    return length;
}

long ToSeconds(std::chrono::milliseconds value) {
    return static_cast<long>(std::max<std::int64_t>(1, (value.count() + 999) / 1000));
}

}  // namespace

class CurlWebClient::Impl {
public:
    explicit Impl(Options options) : m_options(std::move(options)) {
        InitCurlOnce();
        m_multi = curl_multi_init();
        if (m_multi == nullptr) {
            throw InvalidOperationException("libcurl cannot make a multi handle");
        }
        // The multi handle keeps finished transfers' connections open for the next request to the
        // same server; the share adds TLS sessions, so a new connection resumes instead of making
        // a full handshake. Every transfer runs on the I/O thread, so the share needs no locks.
        m_share = curl_share_init();
        if (m_share == nullptr) {
            curl_multi_cleanup(m_multi);
            throw InvalidOperationException("libcurl cannot make a share handle");
        }
        curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        // By default the pool shrinks with the transfers under way, so a burst of parallel ones
        // that ends together would close most of its connections.
        curl_multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, static_cast<long>(MAX_KEPT_CONNECTIONS));
        m_aborts->multi = m_multi;
        m_thread = std::thread([this] { Run(); });
    }

    ~Impl() {
        Close();
        m_aborts->Close();
        curl_multi_cleanup(m_multi);
        curl_share_cleanup(m_share);
    }

    // Ends the I/O thread; what is under way or sent later ends as cancelled.
    void Close() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        if (m_thread.joinable()) {
            curl_multi_wakeup(m_multi);
            m_thread.join();
        }
    }

    // Registers the abort of transfer with its request's cancellation; false when it is cancelled already.
    bool WatchCancellation(Transfer& transfer) {
        transfer.id = m_nextId.fetch_add(1);
        if (!transfer.request.cancellation.CanBeCanceled()) {
            return true;
        }
        if (transfer.request.cancellation.IsCancellationRequested()) {
            return false;
        }
        std::weak_ptr<AbortQueue> aborts = m_aborts;
        transfer.abortRegistration = transfer.request.cancellation.Register([aborts, id = transfer.id] {
            if (auto queue = aborts.lock()) {
                queue->Push(id);
            }
        });
        return true;
    }

    void Submit(std::unique_ptr<Transfer> transfer) {
        {
            std::lock_guard lock(m_mutex);
            if (!m_stopping) {
                m_pending.push_back(std::move(transfer));
            }
        }
        if (transfer) {
            transfer->completion.TrySetCanceled();
            return;
        }
        curl_multi_wakeup(m_multi);
    }

private:
    void Run() {
        while (true) {
            try {
                if (!Step()) {
                    break;
                }
            } catch (...) {
                try {
                    Log::Error("HTTP I/O thread: " + CurrentExceptionText());
                } catch (...) {
                }
            }
        }
        // Shutting down: whatever is still under way ends as cancelled.
        for (auto& [easy, transfer] : m_active) {
            curl_multi_remove_handle(m_multi, easy);
            transfer->completion.TrySetCanceled();
        }
        m_active.clear();
        std::lock_guard lock(m_mutex);
        for (auto& transfer : m_pending) {
            transfer->completion.TrySetCanceled();
        }
        m_pending.clear();
    }

    // One turn of the I/O loop; false once the client is stopping.
    bool Step() {
        std::vector<std::unique_ptr<Transfer>> incoming;
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping) {
                return false;
            }
            incoming.swap(m_pending);
        }
        for (auto& transfer : incoming) {
            StartGuarded(std::move(transfer));
        }
        for (const std::uint64_t id : m_aborts->Take()) {
            AbortTransfer(id);
        }
        int running = 0;
        curl_multi_perform(m_multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg == CURLMSG_DONE) {
                FinishGuarded(message->easy_handle, message->data.result);
            }
        }
        curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
        return true;
    }

    // What goes wrong while starting or finishing one transfer fails that transfer alone.
    // The loop itself catches what these two let through, so an exception never ends the thread.
    void StartGuarded(std::unique_ptr<Transfer> transfer) {
        try {
            Start(transfer);
        } catch (...) {
            if (transfer) {
                if (transfer->easy != nullptr) {
                    curl_multi_remove_handle(m_multi, transfer->easy);
                }
                transfer->CompleteAsNetworkError("cannot start the transfer: " + CurrentExceptionText());
            }
        }
    }

    void FinishGuarded(CURL* easy, CURLcode code) {
        try {
            Finish(easy, code);
        } catch (...) {
            Abandon(easy, "cannot finish the transfer: " + CurrentExceptionText());
        }
    }

    // Drops a cancelled transfer at once; its task ends cancelled. One that already ended is left be.
    void AbortTransfer(std::uint64_t id) noexcept {
        for (auto it = m_active.begin(); it != m_active.end(); ++it) {
            if (it->second->id == id) {
                curl_multi_remove_handle(m_multi, it->first);
                it->second->DropBody();
                it->second->Cancel();
                Log::Debug("HTTP " + it->second->Describe() + " aborted");
                m_active.erase(it);
                return;
            }
        }
    }

    // Ends a transfer still on the multi handle as a network error and frees it.
    void Abandon(CURL* easy, const std::string& detail) noexcept {
        auto found = m_active.find(easy);
        if (found == m_active.end()) {
            return;
        }
        curl_multi_remove_handle(m_multi, easy);
        found->second->DropBody();
        found->second->CompleteAsNetworkError(detail);
        m_active.erase(found);
    }

    std::uint64_t BodyBoundOf(const WebRequest& request) const {
        if (request.maxBodyBytes) {
            return *request.maxBodyBytes;
        }
        return request.downloadPath ? m_options.maxDownloadBytes : m_options.maxReplyBytes;
    }

    // Takes the transfer only once it is under way; on failure it stays with the caller.
    void Start(std::unique_ptr<Transfer>& transfer) {
        Transfer& t = *transfer;
        t.maxBodyBytes = BodyBoundOf(t.request);
        t.method = t.request.method;
        t.currentUrl = t.request.url;
        t.easy = curl_easy_init();
        if (t.easy == nullptr) {
            t.Fail(std::make_exception_ptr(InvalidOperationException("libcurl cannot make a handle")));
            return;
        }
        BuildHeaderList(t);
        CURL* easy = t.easy;
        curl_easy_setopt(easy, CURLOPT_URL, t.currentUrl.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SHARE, m_share);
        curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
#if LIBCURL_VERSION_NUM >= 0x075500
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
#else
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (m_options.caFile) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, m_options.caFile->c_str());
        }
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(t.request.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(t.request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT,
                         static_cast<long>(std::min<std::uint64_t>(t.request.minBytesPerSecond, LONG_MAX)));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, ToSeconds(t.request.stallTimeout));
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
        // A reply that announces a larger body is refused before any of it arrives.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(std::min<std::uint64_t>(t.maxBodyBytes, INT64_MAX)));
        if (HasBody(t.method)) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(t.request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.request.body.data());
        } else {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        if (t.method == HttpMethod::Put || t.method == HttpMethod::Delete) {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t.method == HttpMethod::Put ? "PUT" : "DELETE");
        }
        if (curl_multi_add_handle(m_multi, easy) != CURLM_OK) {
            t.Fail(std::make_exception_ptr(InvalidOperationException("libcurl refused the transfer")));
            return;
        }
        m_active.emplace(easy, std::move(transfer));
    }

    // The request's headers in order, and for a POST the layer's own defaults.
    static void BuildHeaderList(Transfer& t) {
        curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
        for (const auto& [name, value] : t.request.headers) {
            // curl sends a header with an empty value only in the "Name;" form.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            t.headerList = curl_slist_append(t.headerList, line.c_str());
        }
        if (HasBody(t.method)) {
            if (!t.request.headers.Contains("Content-Type")) {
                t.headerList = curl_slist_append(t.headerList, "Content-Type: application/octet-stream");
            }
            if (!t.request.headers.Contains("Expect")) {
                // No "Expect: 100-continue" round trip before the body.
                t.headerList = curl_slist_append(t.headerList, "Expect:");
            }
        }
        curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headerList);
    }

    // Sends the same transfer again to location, within the original origin.
    void Redirect(Transfer& t, long status, const std::string& location) {
        curl_multi_remove_handle(m_multi, t.easy);
        ++t.redirects;
        t.currentUrl = location;
        if (status == 303 || ((status == 301 || status == 302) && t.method == HttpMethod::Post)) {
            t.method = HttpMethod::Get;
            curl_easy_setopt(t.easy, CURLOPT_CUSTOMREQUEST, nullptr);
            curl_easy_setopt(t.easy, CURLOPT_HTTPGET, 1L);
            BuildHeaderList(t);
        }
        curl_easy_setopt(t.easy, CURLOPT_URL, t.currentUrl.c_str());
        Restart(t);
    }

    // A server may close a kept connection while it idles, and a request that goes out on it as it
    // closes meets a broken pipe or no reply at all: nothing of it was answered, so it goes again,
    // once, on a new connection.
    bool MetAClosedKeptConnection(Transfer& t, CURLcode code) const {
        if (t.resent || t.received != 0 || !t.headerLines.empty() ||
            (code != CURLE_SEND_ERROR && code != CURLE_RECV_ERROR && code != CURLE_GOT_NOTHING)) {
            return false;
        }
        long connects = 1;
        curl_easy_getinfo(t.easy, CURLINFO_NUM_CONNECTS, &connects);
        return connects == 0;
    }

    void Resend(Transfer& t) {
        curl_multi_remove_handle(m_multi, t.easy);
        t.resent = true;
        curl_easy_setopt(t.easy, CURLOPT_FRESH_CONNECT, 1L);
        Restart(t);
    }

    // Clears what a transfer received and adds it to the multi handle again.
    void Restart(Transfer& t) {
        t.headerLines.clear();
        t.body.clear();
        t.received = 0;
        if (t.request.bodyObserver) {
            try {
                t.request.bodyObserver->Restart();
            } catch (...) {
                Abandon(t.easy, "the reply body's observer failed: " + CurrentExceptionText());
                return;
            }
        }
        if (t.request.downloadPath) {
            try {
                t.file = OpenDownloadFile(t.request);
            } catch (...) {
                Retire(t.easy, std::current_exception());
                return;
            }
        }
        curl_multi_add_handle(m_multi, t.easy);
    }

    void Finish(CURL* easy, CURLcode code) {
        auto found = m_active.find(easy);
        if (found == m_active.end()) {
            return;
        }
        Transfer& t = *found->second;
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - t.started).count();
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            if (IsRedirect(status) && t.redirects < MaxRedirects) {
                char* location = nullptr;
                curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
                if (location != nullptr && SameOrigin(t.currentUrl, location)) {
                    Log::Debug("HTTP " + t.Describe() + " -> " + std::to_string(status) + ", following to " +
                               location);
                    Redirect(t, status, location);
                    return;
                }
            }
            WebResponse response;
            response.method = t.request.method;
            response.url = t.request.url;
            response.statusCode = status;
            HttpHeaders headers;
            for (auto& [name, value] : t.headerLines) {
                headers.Add(std::move(name), std::move(value));
            }
            response.headers = std::move(headers);
            response.body = std::move(t.body);
            if (t.file) {
                if (std::fflush(t.file.get()) != 0) {
                    Retire(easy, std::make_exception_ptr(IOException("cannot write the download file " +
                                                                     t.request.downloadPath->string())));
                    return;
                }
                t.file.reset();
                const std::string written = WritePathOf(t.request);
                std::error_code error;
                if (status < 200 || status >= 300) {
                    std::filesystem::remove(written, error);
                } else if (!t.request.downloadInPlace) {
                    std::filesystem::rename(written, *t.request.downloadPath, error);
                }
                if (error) {
                    Retire(easy, std::make_exception_ptr(IOException("cannot store the download file " +
                                                                     t.request.downloadPath->string())));
                    return;
                }
            }
            Log::Debug("HTTP " + t.Describe() + " -> " + std::to_string(status) + " in " +
                       std::to_string(elapsed) + " ms");
            t.Complete(std::move(response));
            Retire(easy, nullptr);
            return;
        }
        if (code == CURLE_WRITE_ERROR && t.writeFailed) {
            Retire(easy, std::make_exception_ptr(IOException("cannot write the download file " +
                                                             t.request.downloadPath->string())));
            return;
        }
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            Abandon(easy, "the reply body is larger than " + std::to_string(t.maxBodyBytes) + " bytes");
            return;
        }
        if (!t.callbackError.empty()) {
            Abandon(easy, t.callbackError);
            return;
        }
        const std::string detail =
            t.errorBuffer[0] != '\0' ? std::string(t.errorBuffer) : curl_easy_strerror(code);
        if (code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL) {
            Retire(easy, std::make_exception_ptr(
                             ArgumentException("cannot send to " + t.request.url + ": " + detail)));
            return;
        }
        if (MetAClosedKeptConnection(t, code)) {
            Log::Debug("HTTP " + t.Describe() + " -> " + detail + " on a kept connection, sent again");
            Resend(t);
            return;
        }
        Log::Debug("HTTP " + t.Describe() + " -> network error after " + std::to_string(elapsed) +
                   " ms: " + detail);
        Abandon(easy, detail);
    }

    // Takes a transfer off the multi handle and frees it; error, when given, faults its task first.
    void Retire(CURL* easy, std::exception_ptr error) {
        auto found = m_active.find(easy);
        if (found == m_active.end()) {
            return;
        }
        curl_multi_remove_handle(m_multi, easy);
        if (error) {
            found->second->Fail(error);
        }
        m_active.erase(found);
    }

    Options m_options;
    CURLM* m_multi = nullptr;
    CURLSH* m_share = nullptr;
    std::mutex m_mutex;
    bool m_stopping = false;
    std::vector<std::unique_ptr<Transfer>> m_pending;
    std::shared_ptr<AbortQueue> m_aborts = std::make_shared<AbortQueue>();
    std::atomic<std::uint64_t> m_nextId{1};
    // Touched by the I/O thread only.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> m_active;
    std::thread m_thread;
};

CurlWebClient::Options CurlWebClient::Options::FromSettings(const Settings& settings) {
    Options options;
    if (std::string caFile = settings.Get(CA_FILE); !caFile.empty()) {
        options.caFile = std::move(caFile);
    }
    return options;
}

CurlWebClient::CurlWebClient() : CurlWebClient(Options{}) {}

CurlWebClient::CurlWebClient(Options options) : m_impl(std::make_unique<Impl>(std::move(options))) {}

CurlWebClient::~CurlWebClient() = default;

void CurlWebClient::Close() {
    m_impl->Close();
}

Task<WebResponse> CurlWebClient::Send(WebRequest request) {
    try {
        ValidateRequest(request);
    } catch (...) {
        return Tasks::FromException<WebResponse>(std::current_exception());
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->context = SynchronizationContext::Current();
    // Made here, on the caller's thread: making a file can take a while on a busy file system, and on
    // the I/O thread it held up every transfer under way.
    if (request.downloadPath) {
        transfer->request.downloadPath = request.downloadPath;
        transfer->request.downloadInPlace = request.downloadInPlace;
        try {
            transfer->file = OpenDownloadFile(request);
        } catch (...) {
            return Tasks::FromException<WebResponse>(std::current_exception());
        }
    }
    Log::Debug("HTTP " + std::string(ToString(request.method)) + " " + request.url + " [" +
               request.headers.ToLogText() + "]");
    transfer->request = std::move(request);
    auto task = transfer->completion.Task();
    if (!m_impl->WatchCancellation(*transfer)) {
        return Tasks::FromCanceled<WebResponse>();
    }
    m_impl->Submit(std::move(transfer));
    return task;
}

}  // namespace Platform::Net
