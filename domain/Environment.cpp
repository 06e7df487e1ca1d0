/*
 * Looks up the server addresses in the settings on each call and keeps no copy; GetURL goes
 * through Domain, so the two share one setting.
 */
#include "domain/Environment.h"

#include "platform/core/AppSettings.h"
#include "platform/core/Settings.h"

namespace VRDA::Domain {

std::string Environment::Domain() {
    return ::Platform::Settings::Instance().Get(::Platform::AppSettings::API_BASE_URL);
}

std::string Environment::GetURL() {
    return Domain();
}

std::string Environment::AssetHostName() {
    return ::Platform::Settings::Instance().Get(::Platform::AppSettings::ASSET_HOST);
}

}  // namespace VRDA::Domain
