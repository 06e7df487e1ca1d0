#pragma once

#include <string>

#include "infrastructure/net/VRDAServerHttpClient.h"

namespace VRDA::Infrastructure::Networking {

// The client of the calls that make or recover the credentials (user creation, login, take-over):
// its requests carry only the default headers.
class NotYetAuthorizedVRDAServerHttpClient final : public VRDAServerHttpClient {
public:
    // The process-wide client, made on first use (after the message codec is set up).
    static IHttpClient& Instance();

protected:
    // An empty map: nothing is added to the default headers.
    Platform::Task<Platform::Net::HttpHeaders> CreateCustomHeaders(std::string body) override;

private:
    NotYetAuthorizedVRDAServerHttpClient() = default;
};

}  // namespace VRDA::Infrastructure::Networking
