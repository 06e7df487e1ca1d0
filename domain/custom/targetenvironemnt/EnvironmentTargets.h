#pragma once

#include <cstdint>

namespace VRDA::Custom::Domain::TargetEnvironemnt {

// Which server environment a build talks to.
enum class EnvironmentTargets : std::int32_t {
    USE_LOCAL_BUILD = 0,
    USE_SPARE_BUILD = 1,
    USE_DEV_BUILD = 2,
    USE_MOCK_BUILD = 3,
    USE_STAGING_BUILD = 4,
    USE_RELEASE_BUILD = 5,
};

}  // namespace VRDA::Custom::Domain::TargetEnvironemnt
