#include "framework/AppManifest/AppManifestStore.h"
#include "framework/AppManifest/BuildManifestObject.h"
#include "framework/AppManifest/RuntimeManifestObject.h"
#include "framework/Kestro.h"

namespace KestroFramework {

// The manifest as the request headers and the response handling read it. Before the boot made the
// store (a request refused as not authenticated never gets here) nothing is known yet.
std::vector<std::string> Kestro::LoadAppUsingAssetBundleListIdentities() {
    std::vector<std::string> identities;
    if (_appManifestStore) {
        for (const auto& info : _appManifestStore->GetRuntimeManifest().resourceInfos) {
            identities.push_back(info.listIdentity);
        }
    }
    return identities;
}

std::string Kestro::OnAppVersionRequired() {
    return _appManifestStore ? _appManifestStore->GetRawBuildManifest().appVersion
                             : AppManifest::BuildManifestObject().appVersion;
}

std::string Kestro::OnResourceVersionRequired() {
    std::string text;
    if (_appManifestStore) {
        for (const auto& info : _appManifestStore->GetRuntimeManifest().resourceInfos) {
            if (!text.empty()) {
                text += ",";
            }
            text += info.listIdentity + ":" + info.listVersion;
        }
    }
    return text;
}

}  // namespace KestroFramework
