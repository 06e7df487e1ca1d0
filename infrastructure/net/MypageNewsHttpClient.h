#pragma once

#include <memory>
#include <string>

#include "infrastructure/net/IHttpClient.h"

namespace VRDA::Infrastructure::Networking {

// The client of the web-content server's news search, for the home screen's news list. It only
// reads, authenticates with the server's HTTP Basic credentials (settings, never logged), and sends
// none of the game-server headers; its replies go through the same decoder as the game server's.
class MypageNewsHttpClient final : public IHttpClient {
public:
    // The process-wide client, made on first use (after the message codec is set up).
    static IHttpClient& Instance();

    // The root of the news search: the web-content server's base address and
    // "/content/wp-json/search/v1", without a trailing slash.
    static std::string BaseUri();

    // GETs BaseUri() followed directly by url (joined as text) with the one header "Authorization".
    // The status is not inspected and the game clock is not re-based.
    Platform::Task<Platform::Net::WebResponse> Get(std::string url) override;
    // Not supported: throws InvalidOperationException at once.
    Platform::Task<Platform::Net::WebResponse> Post(std::string url, std::string body) override;
    // An empty map: the credentials are not handed out.
    Platform::Task<Platform::Net::HttpHeaders> GetHttpHeaders(std::string body) override;

private:
    static Platform::Net::HttpHeaders DefaultHeaders();
};

}  // namespace VRDA::Infrastructure::Networking
