#pragma once

#include <string>
#include <string_view>

#include "infrastructure/net/IHttpClient.h"

namespace VRDA::Infrastructure::Networking {

// The base of the game-server clients: endpoint path to URL, the default headers and those the
// subclass makes for the body, the request through the platform's web client, and the game clock
// re-based from every reply's "Date". It never looks at the status or the body.
// Called on the main thread; a client must outlive the requests it sends (the clients are
// process-wide singletons).
class VRDAServerHttpClient : public IHttpClient {
public:
    static constexpr std::string_view HEADER_DATE = "Date";
    static constexpr std::string_view JSON_BODY_NONE = "{}";

    // A new map on every call: the app version, the current asset version (read now) and gzip.
    static Platform::Net::HttpHeaders DefaultHeaders();

    // The endpoint path resolved against the API base address as a relative reference: paths with
    // and without a leading slash both land at the root of the host; a query is kept.
    static std::string BuildUrl(const std::string& path);

    // Sends a GET; the custom headers are made for the empty text.
    Platform::Task<Platform::Net::WebResponse> Get(std::string url) override;
    // Sends body as its UTF-8 bytes, "{}" when it is empty; the custom headers are made for what is sent.
    Platform::Task<Platform::Net::WebResponse> Post(std::string url, std::string body) override;
    // The default headers and the custom headers for body exactly as given; a custom header replaces
    // a default one of the same name.
    Platform::Task<Platform::Net::HttpHeaders> GetHttpHeaders(std::string body) override;

protected:
    // The headers of the subclass for this body: called once per request or GetHttpHeaders.
    virtual Platform::Task<Platform::Net::HttpHeaders> CreateCustomHeaders(std::string body) = 0;

private:
    Platform::Task<Platform::Net::WebResponse> Send(Platform::Net::HttpMethod method, std::string path,
                                                    std::string body);
    // The default headers, then the custom ones for body over them.
    Platform::Task<Platform::Net::HttpHeaders> MergedHeaders(std::string body);
    static void RebaseClock(const Platform::Net::WebResponse& response);
};

}  // namespace VRDA::Infrastructure::Networking
