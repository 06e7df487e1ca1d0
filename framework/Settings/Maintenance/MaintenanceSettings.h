/*
 * Holds a maintenance address, as a setting with a default, and a name prefix as compile-time
 * constants of a class that cannot be instantiated.
 */
#pragma once

#include <string>

#include "platform/core/Setting.h"

namespace KestroFramework::Settings::Maintenance {

// Read by nothing at present.
class MaintenanceSettings {
public:
    MaintenanceSettings() = delete;

    static constexpr Platform::Setting<std::string> MAINTENANCE_URL{"framework.maintenance_base_url",
                                                                    "https://maintenance.game.invalid/"};
    static constexpr const char* MAINTENANCE_PREFIX = "maintenance_";
};

}  // namespace KestroFramework::Settings::Maintenance
