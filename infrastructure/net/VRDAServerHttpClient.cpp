/*
 * Carries a game-server call from endpoint path to reply. Get and Post both go through Send, which
 * builds the URL, awaits the merged headers, sends through the platform's web client and re-bases
 * the game clock before handing the reply back. The subclass takes part through
 * CreateCustomHeaders alone, which sees the same body text that is sent.
 */
#include "infrastructure/net/VRDAServerHttpClient.h"

#include "domain/Environment.h"
#include "domain/system/Datetime.h"
#include "domain/system/ExecuteVersion.h"
#include "domain/system/WallTime.h"
#include "infrastructure/net/asset/Version.h"
#include "platform/core/Log.h"
#include "platform/net/IWebClient.h"
#include "platform/net/Url.h"

namespace VRDA::Infrastructure::Networking {

using Platform::Net::HttpHeaders;
using Platform::Net::HttpMethod;
using Platform::Net::WebRequest;
using Platform::Net::WebResponse;

HttpHeaders VRDAServerHttpClient::DefaultHeaders() {
    HttpHeaders headers;
    headers.Set("X-Client-App-Version", Domain::System::ExecuteVersion::Instance().Value());
    // Read per request, so a version stored after a 426 reply goes out with the next call.
    headers.Set("X-Client-Asset-Version", Asset::Version::Instance().Value());
    headers.Set("Accept-Encoding", "gzip");
    return headers;
}

std::string VRDAServerHttpClient::BuildUrl(const std::string& path) {
    return Platform::Net::ResolveUrl(Domain::Environment::GetURL(), path);
}

Platform::Task<WebResponse> VRDAServerHttpClient::Get(std::string url) {
    return Send(HttpMethod::Get, std::move(url), std::string());
}

Platform::Task<WebResponse> VRDAServerHttpClient::Post(std::string url, std::string body) {
    // Replaced before Send, so headers derived from the body, such as a signature, cover the "{}"
    // that is actually sent.
    if (body.empty()) {
        body = JSON_BODY_NONE;
    }
    return Send(HttpMethod::Post, std::move(url), std::move(body));
}

Platform::Task<HttpHeaders> VRDAServerHttpClient::GetHttpHeaders(std::string body) {
    // No "{}" substitution here: an empty body gives headers for the empty text, unlike Post.
    return MergedHeaders(std::move(body));
}

Platform::Task<HttpHeaders> VRDAServerHttpClient::MergedHeaders(std::string body) {
    HttpHeaders headers;
    const HttpHeaders defaults = DefaultHeaders();
    Platform::Task<HttpHeaders> customTask = CreateCustomHeaders(std::move(body));
    const HttpHeaders custom = co_await customTask;
    for (const auto& [name, value] : defaults) {
        headers.Set(name, value);
    }
    // Runs after the defaults because the later Set wins for an equal name.
    for (const auto& [name, value] : custom) {
        headers.Set(name, value);
    }
    co_return headers;
}

Platform::Task<WebResponse> VRDAServerHttpClient::Send(HttpMethod method, std::string path,
                                                       std::string body) {
    WebRequest request;
    request.method = method;
    request.url = BuildUrl(path);
    // Passes a copy, since body is still needed for the request below.
    Platform::Task<HttpHeaders> headers = MergedHeaders(body);
    request.headers = co_await headers;
    if (method == HttpMethod::Post) {
        request.body = std::move(body);
    }
    auto web = Platform::Net::WebClient::Instance();
    Platform::Task<WebResponse> sent = web->Send(std::move(request));
    WebResponse response = co_await sent;
    // Done before returning, so the caller's code already sees the new time.
    RebaseClock(response);
    co_return response;
}

void VRDAServerHttpClient::RebaseClock(const WebResponse& response) {
    // Without headers or a "Date" the clock keeps its earlier base; the log line below is written
    // either way.
    if (response.headers) {
        if (const std::string* date = response.headers->Find(HEADER_DATE)) {
            Domain::System::Datetime::Init(
                Domain::System::WallTimeOf(Platform::DateTime::ParseHttpDate(*date)));
        }
    }
    Platform::Log::Debug(Domain::System::Datetime::Now().ToString("dddd yyyy/MM/dd HH:mm:ss:ff"));
}

}  // namespace VRDA::Infrastructure::Networking
