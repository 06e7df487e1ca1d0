#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/net/WebRequest.h"

namespace Platform::Net {

// Sends web requests. A finished request completes the task whatever its status, and also when no
// reply came (WebResponse::isNetworkError); the task faults only for a request that cannot be sent
// (ArgumentException) or a download file that cannot be written (IOException).
// The task is completed through the synchronisation context that was current when Send was called
// (the main thread's, in the game), so callers never see their continuations on an I/O thread.
class IWebClient {
public:
    virtual ~IWebClient() = default;

    virtual Task<WebResponse> Send(WebRequest request) = 0;

    Task<WebResponse> Get(std::string url, HttpHeaders headers = {});
    Task<WebResponse> Post(std::string url, std::string body, HttpHeaders headers = {});
    // A GET whose body goes to file; bounded by DefaultDownloadTimeout in place of DefaultTimeout.
    Task<WebResponse> Download(std::string url, std::filesystem::path file, HttpHeaders headers = {});
};

// The process-wide web client: the curl client, created on first use and never destroyed.
class WebClient {
public:
    static std::shared_ptr<IWebClient> Instance();
    // Installs client in place of the process-wide one (null restores the curl client) and answers
    // the one it replaced.
    static std::shared_ptr<IWebClient> SetInstanceForTesting(std::shared_ptr<IWebClient> client);
};

// Installs a web client for the life of the scope, then puts the previous one back.
class ScopedWebClientForTesting {
public:
    explicit ScopedWebClientForTesting(std::shared_ptr<IWebClient> client)
        : m_previous(WebClient::SetInstanceForTesting(std::move(client))) {}
    ~ScopedWebClientForTesting() { WebClient::SetInstanceForTesting(std::move(m_previous)); }
    ScopedWebClientForTesting(const ScopedWebClientForTesting&) = delete;
    ScopedWebClientForTesting& operator=(const ScopedWebClientForTesting&) = delete;

private:
    std::shared_ptr<IWebClient> m_previous;
};

}  // namespace Platform::Net
