#pragma once

#include <cstdint>

#include "infrastructure/net/IHttpClient.h"
#include "infrastructure/protocol/Log/LogCategory.h"

namespace VRDA::Infrastructure::Repository {

// The server's play log of album voices and music: one POST of "/log/output" per play, sent and
// never awaited. The play it reports never waits for it and never fails because of it: its reply
// is not read, and a fault while building or sending it stays in its own task, which nobody
// observes, so the task runtime logs it as an unobserved exception.
class PlayLog {
public:
    PlayLog() = delete;

    // Starts the post and returns at once; the client must outlive the request.
    static void Send(Networking::IHttpClient& httpClient,
                     Networking::API::Protocol::Log::LogCategory category, std::int32_t id);
};

}  // namespace VRDA::Infrastructure::Repository
