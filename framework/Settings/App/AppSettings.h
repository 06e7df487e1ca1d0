#pragma once

#include <string>

#include "platform/core/AppSettings.h"
#include "platform/core/Setting.h"

namespace KestroFramework::Settings::App {

// Where the app keeps its runtime manifest, and the content server its package lists come from.
class AppSettings {
public:
    AppSettings() = delete;

    static constexpr const char* APP_STORED_RUNTIME_MANIFEST_DOMAIN = "net.dorvask.vrda";
    static constexpr const char* APP_STORED_RUNTIME_MANIFEST_FILENAME = "net.dorvask.vrda.runtimemanifest";

    // Scheme and host (no trailing "/") of the content server that serves the package lists: the
    // default download address of every list in a new runtime manifest. A deployment setting.
    static constexpr Platform::Setting<std::string> CONTENT_SERVER_BASE_URL =
        Platform::Setting<std::string>{"framework.content_base_url", "https://content.game.invalid"}.AtMost(
            Platform::AppSettings::MAX_ADDRESS_LENGTH);
    // The setting's current value.
    static std::string ContentServerBaseUrl();
};

}  // namespace KestroFramework::Settings::App
