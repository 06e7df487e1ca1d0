#pragma once

#include <string>

#include "infrastructure/net/VRDAServerHttpClient.h"

namespace VRDA::Infrastructure::Networking {

// The client of every game-server call after login: each request carries the player's user id and
// auth key from the save file and a signature over its body. The credentials are read from the save
// file for every request (the file is tiny), so a user creation or a take-over that saves new ones is
// signed with them from the next request on, and a failed read fails only its own request.
class VRDAServerHttpClientWithAuth final : public VRDAServerHttpClient {
public:
    // The process-wide client, made on first use (after the message codec is set up).
    static IHttpClient& Instance();

protected:
    // "X-User-Id", "X-Auth-Key" and "X-Request-Signature", in that order, from the save record as it
    // is now. A record without user id or auth key sends the header empty (and the signature then
    // lacks the key). Faults when the save file cannot be read.
    Platform::Task<Platform::Net::HttpHeaders> CreateCustomHeaders(std::string body) override;

private:
    VRDAServerHttpClientWithAuth() = default;

    // SHA-256 over body, then authKey, then the signing constant (a setting), joined with nothing
    // between. The user id, method, URL and time are not signed.
    static std::string Signature(const std::string& body, const std::string& authKey);
};

}  // namespace VRDA::Infrastructure::Networking
