#pragma once

#include <string>

#include "domain/custom/targetenvironemnt/EnvironmentTargets.h"

namespace VRDA::Domain {

// Where the running client is deployed. The server addresses are deployment settings, read from
// the settings file.
class Environment {
public:
    Environment() = delete;

    // The game-server API's base address, to which the clients append the endpoint paths.
    static std::string Domain();
    // The same address, made anew on each call.
    static std::string GetURL();
    // The content server's host name (no scheme), which serves the asset packages.
    static std::string AssetHostName();

    static constexpr bool IsReleaseBuild() { return true; }
    static constexpr Custom::Domain::TargetEnvironemnt::EnvironmentTargets GetEnvironmentTarget() {
        return Custom::Domain::TargetEnvironemnt::EnvironmentTargets::USE_RELEASE_BUILD;
    }
};

}  // namespace VRDA::Domain
