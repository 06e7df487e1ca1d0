#pragma once

#include <string>

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of the present box.
class PresentBox {
public:
    PresentBox() = delete;

    static inline const std::string List = "/presentBox/list";
    static inline const std::string History = "/presentBox/history";
    static inline const std::string Receive = "/presentBox/receive";
    // Nothing sends it.
    static inline const std::string State = "/presentBox/state";
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
