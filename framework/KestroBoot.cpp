#include "framework/Kestro.h"
#include "framework/Persistence/Files/FilePersistence.h"
#include "framework/Settings/Auth/AuthSettings.h"

namespace KestroFramework {

using Settings::Auth::AuthSettings;

Kestro::Routine Kestro::OnBootApplication() {
    co_return;
}

Kestro::Routine Kestro::IsFirstBoot(std::function<void(bool)> result) {
    // The framework domain holds only the token file: no file means no logon on this device yet.
    const bool isFirstBoot =
        _kestroFilePersistence->FileNamesInDomain(AuthSettings::AUTH_STORED_FRAMEWORK_DOMAIN).empty();
    if (result) {
        result(isFirstBoot);
    }
    co_return;
}

void Kestro::BootStep(bool isFirstBoot) {
    InitializeAppManifest();
    InitializeAssetBundleFeature();
    // Runs on every logon, before the onAuthenticated hook: a new token means a new purchase router
    // (one mid-purchase is kept, see ReloadPurchasability). Outside a running game nothing buys.
    Authenticate(isFirstBoot, [this] {
        if (m_isPlaying) {
            ReloadPurchasability();
        }
    });
}

}  // namespace KestroFramework
