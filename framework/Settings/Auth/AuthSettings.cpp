/*
 * Defines the three-byte array that the class only declares.
 */
#include "framework/Settings/Auth/AuthSettings.h"

namespace KestroFramework::Settings::Auth {

const std::array<std::uint8_t, 3> AuthSettings::AUTH_BOOT = {0x00, 0x00, 0x00};

}  // namespace KestroFramework::Settings::Auth
