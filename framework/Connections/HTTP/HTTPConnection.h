#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpHeaders.h"

namespace KestroFramework::Connections::HTTP {

// The framework's HTTP layer over the web client. Each form only makes a routine; nothing is sent
// until the routine is stepped (committed to the dispatcher, or handed over by another routine).
// Unless the routine is disposed first, exactly one of succeeded and failed is called, once, inside a
// step, and the routine ends in that step. Disposing the routine aborts its transfer and calls
// neither. The object holds no state: one connection serves any number of requests at once.
//
// Get and the text Post to a non-empty URL first wait, frame by frame, until the shop service reports
// the player's age registered; for a URL under the game server's API base they then load the save data
// and merge the signed game-server headers into requestHeader (a caller's header of the same name is
// replaced in place, the others stay). Other URLs carry no credentials. These two forms also inflate a
// gzip reply body. An empty URL fails in the first step with code 0; nothing is sent.
//
// The time-out (seconds, 0 or less: none of its own) runs from the send, in UTC ticks of
// Platform::Clock; a step later than the deadline (strictly) aborts the transfer and fails with 408,
// even when the reply had arrived meanwhile. Without a time-out of its own a dead transfer still ends
// as a network failure at the web layer's connect and stall time-outs.
class HTTPConnection {
public:
    using Routine = Platform::Engine::Routine;
    using HeaderDictionary = Platform::OrderedMap<std::string, std::string>;
    using Bytes = std::vector<std::uint8_t>;
    // Absent when the reply carried no header, and always in a time-out.
    using ResponseHeaders = std::optional<Platform::Net::HttpHeaders>;

    using TextSucceeded = std::function<void(const std::string& connectionId, int code,
                                             const ResponseHeaders& responseHeader, const std::string& data)>;
    using BytesSucceeded = std::function<void(const std::string& connectionId, int code,
                                              const ResponseHeaders& responseHeader, const Bytes& data)>;
    using Failed = std::function<void(const std::string& connectionId, int code, const std::string& reason,
                                      const ResponseHeaders& responseHeader)>;

    // The gzip signature.
    static const std::array<std::uint8_t, 2> Gzip;

    Routine Get(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader, std::string url,
                TextSucceeded succeeded, Failed failed, double timeoutSec = 0) const;
    Routine Post(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader, std::string url,
                 std::string data, TextSucceeded succeeded, Failed failed, double timeoutSec = 0) const;
    Routine Put(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader, std::string url,
                std::string data, TextSucceeded succeeded, Failed failed, double timeoutSec = 0) const;
    Routine Delete(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader, std::string url,
                   TextSucceeded succeeded, Failed failed, double timeoutSec = 0) const;
    Routine GetByBytes(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader,
                       std::string url, BytesSucceeded succeeded, Failed failed, double timeoutSec = 0) const;
    Routine PostByBytes(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader,
                        std::string url, std::string data, BytesSucceeded succeeded, Failed failed,
                        double timeoutSec = 0) const;
    Routine PutByBytes(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader,
                       std::string url, std::string data, BytesSucceeded succeeded, Failed failed,
                       double timeoutSec = 0) const;
    Routine DeleteByBytes(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader,
                          std::string url, BytesSucceeded succeeded, Failed failed,
                          double timeoutSec = 0) const;
    Routine Post(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader, std::string url,
                 Bytes data, BytesSucceeded succeeded, Failed failed, double timeoutSec = 0) const;
    Routine Put(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader, std::string url,
                Bytes data, BytesSucceeded succeeded, Failed failed, double timeoutSec = 0) const;

    // Whether url goes to the game server: same scheme, host and port as the configured API base, and
    // a path at or below the base's path.
    static bool IsUnderApiBase(const std::string& url);
};

}  // namespace KestroFramework::Connections::HTTP
