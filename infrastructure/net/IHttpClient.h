#pragma once

#include <string>

#include "platform/async/Task.h"
#include "platform/net/HttpHeaders.h"
#include "platform/net/WebRequest.h"

namespace VRDA::Infrastructure::Networking {

// A client of one of the servers the game talks to. A task ends with the finished request whatever
// its status; the reply decoder (WebRequestExt) makes a result of it.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    virtual Platform::Task<Platform::Net::WebResponse> Get(std::string url) = 0;
    virtual Platform::Task<Platform::Net::WebResponse> Post(std::string url, std::string body) = 0;
    // The headers a request with this body would carry, without sending anything.
    virtual Platform::Task<Platform::Net::HttpHeaders> GetHttpHeaders(std::string body) = 0;
};

}  // namespace VRDA::Infrastructure::Networking
