/*
 * Writes both flags as capitalised True or False in a fixed order, for logs and messages.
 */
#include "framework/KestroStatus.h"

#include "platform/core/Format.h"

namespace KestroFramework {

std::string KestroStatus::ToString() const {
    return "inMaintenance:" + std::string(inMaintenance ? "True" : "False") +
           " isAuthFailed:" + std::string(isAuthFailed ? "True" : "False");
}

}  // namespace KestroFramework
