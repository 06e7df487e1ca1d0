#pragma once

#include <string>

namespace KestroFramework {

// The two flags every framework failure carries: whether the server is in maintenance and whether
// authentication failed.
struct KestroStatus {
    bool inMaintenance = false;
    bool isAuthFailed = false;

    KestroStatus() = default;
    KestroStatus(bool inMaintenance, bool isAuthFailed)
        : inMaintenance(inMaintenance), isAuthFailed(isAuthFailed) {}

    bool HasError() const noexcept { return inMaintenance || isAuthFailed; }
    // "inMaintenance:False isAuthFailed:True"
    std::string ToString() const;

    bool operator==(const KestroStatus&) const = default;
};

}  // namespace KestroFramework
