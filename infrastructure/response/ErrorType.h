#pragma once

#include <cstdint>

namespace VRDA::Infrastructure::Response {

// The kind of a title-style failure; code-style failures and successes leave it None.
enum class ErrorType : std::int32_t {
    None = 0,
    Warning = 1,
    Retry = 2,
    Fatal = 3,
    Maintenance = 4,
    VersionUpdate = 5,
};

}  // namespace VRDA::Infrastructure::Response
