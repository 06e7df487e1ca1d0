/*
 * Reads the content server address from the shared settings on each call, keeping no copy.
 */
#include "framework/Settings/App/AppSettings.h"

#include "platform/core/Settings.h"

namespace KestroFramework::Settings::App {

std::string AppSettings::ContentServerBaseUrl() {
    return Platform::Settings::Instance().Get(CONTENT_SERVER_BASE_URL);
}

}  // namespace KestroFramework::Settings::App
