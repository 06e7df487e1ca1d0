#pragma once

#include <cstdint>
#include <string_view>

namespace VRDA::Domain::System {

// The platform this client presents itself as. Its number is sent when a user is created or an
// account taken over and selects the shop's products; its name is the platform folder of the
// package-list paths.
//
// Inside VRDA::Domain::System this class hides the ::Platform namespace of the platform layer:
// code in this namespace names that layer as ::Platform.
class Platform {
public:
    Platform() = delete;

    static constexpr std::int32_t Number = 1;
    static constexpr std::string_view Name = "Android";
};

}  // namespace VRDA::Domain::System
