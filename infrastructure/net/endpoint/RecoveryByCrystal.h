#pragma once

#include <string>

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of stamina recovery with premium currency.
class RecoveryByCrystal {
public:
    RecoveryByCrystal() = delete;

    // TP is "AP" on the server.
    static inline const std::string RecoveryTP = "/recovery/AP";
    // FP is "BP" on the server.
    static inline const std::string RecoveryFP = "/recovery/BP";
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
