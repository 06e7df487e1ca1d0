#pragma once

#include <string>

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of play logs.
class Log {
public:
    Log() = delete;

    // Sent without waiting for the reply.
    static inline const std::string Output = "/log/output";
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
