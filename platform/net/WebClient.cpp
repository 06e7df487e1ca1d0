/*
 * Builds the requests behind the Get, Post and Download shorthands and hands them to the virtual
 * Send, so each client implementation shares them. It also picks the process-wide client: an
 * installed override wins, otherwise the curl client is made on first need.
 */
#include <mutex>

#include "platform/core/Settings.h"

#include "platform/net/CurlWebClient.h"
#include "platform/net/IWebClient.h"

namespace Platform::Net {
namespace {

std::mutex g_instanceMutex;
// Null means no override, so Instance falls through to the curl client. Guarded by
// g_instanceMutex.
std::shared_ptr<IWebClient> g_override;

}  // namespace

Task<WebResponse> IWebClient::Get(std::string url, HttpHeaders headers) {
    WebRequest request;
    request.url = std::move(url);
    request.headers = std::move(headers);
    return Send(std::move(request));
}

Task<WebResponse> IWebClient::Post(std::string url, std::string body, HttpHeaders headers) {
    WebRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers = std::move(headers);
    return Send(std::move(request));
}

Task<WebResponse> IWebClient::Download(std::string url, std::filesystem::path file, HttpHeaders headers) {
    WebRequest request;
    request.url = std::move(url);
    request.headers = std::move(headers);
    request.downloadPath = std::move(file);
    request.timeout = DefaultDownloadTimeout;
    return Send(std::move(request));
}

std::shared_ptr<IWebClient> WebClient::Instance() {
    {
        // The lock covers only the look at g_override. The curl client is built after its release,
        // and the language makes the static's initialisation run once even when threads race for
        // it.
        std::lock_guard lock(g_instanceMutex);
        if (g_override) {
            return g_override;
        }
    }
    // Never destroyed: its I/O thread must outlive every static that might still send.
    static auto* curl = new std::shared_ptr<IWebClient>(
        std::make_shared<CurlWebClient>(CurlWebClient::Options::FromSettings(Settings::Instance())));
    return *curl;
}

// Answers the former override, which is null when the curl client was in use. Passing that answer
// back therefore restores the earlier state, and nested scopes unwind in reverse order.
std::shared_ptr<IWebClient> WebClient::SetInstanceForTesting(std::shared_ptr<IWebClient> client) {
    std::lock_guard lock(g_instanceMutex);
    return std::exchange(g_override, std::move(client));
}

}  // namespace Platform::Net
