/*
 * Connects the app manifest store to the framework's file persistence and offers access to the
 * build and runtime manifests. InitializeAppManifest has to run first, as the other methods use
 * the store without a null check. Reads and writes of the stored runtime manifest go through the
 * callbacks given to the store, while the static methods reach it through Require.
 */
#include "framework/AppManifest/AppManifestStore.h"
#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/Kestro.h"
#include "framework/Persistence/Files/FilePersistence.h"
#include "framework/Settings/App/AppSettings.h"
#include "infrastructure/net/asset/Version.h"

namespace KestroFramework {

using AppManifest::AppManifestStore;
using AppManifest::RuntimeManifestObject;
using Settings::App::AppSettings;

void Kestro::InitializeAppManifest() {
    // The callbacks capture this, so the store must not be used after this Kestro is gone. They
    // also need _kestroFilePersistence to be set by the time they run.
    _appManifestStore = std::make_unique<AppManifestStore>(
        [this](const std::string& data) { return OnOverwriteRuntimeManifest(data); },
        [this] { return OnLoadRuntimeManifest(); });
    // The game's asset version starts from the first stored list; the framework is where they are.
    VRDA::Infrastructure::Asset::Version::SetStoredListVersionSource([]() -> std::optional<std::string> {
        // Unlike the callbacks above, this source is registered outside the object, so it reads
        // the global pointer on each call and gives no version when there is no framework.
        if (kestro == nullptr) {
            return std::nullopt;
        }
        const auto lists = kestro->LoadAssetBundleListsFromStorage();
        // No stored list and a first list with an empty version both count as having no version.
        if (lists.empty() || lists.front().version.empty()) {
            return std::nullopt;
        }
        return lists.front().version;
    });
}

bool Kestro::OnOverwriteRuntimeManifest(const std::string& data) {
    return _kestroFilePersistence->Update(AppSettings::APP_STORED_RUNTIME_MANIFEST_DOMAIN,
                                          AppSettings::APP_STORED_RUNTIME_MANIFEST_FILENAME, data);
}

std::string Kestro::OnLoadRuntimeManifest() {
    // MAX_STORED_BYTES is handed over as the size limit for the read.
    return _kestroFilePersistence->LoadAtMost(AppSettings::APP_STORED_RUNTIME_MANIFEST_DOMAIN,
                                              AppSettings::APP_STORED_RUNTIME_MANIFEST_FILENAME,
                                              AppManifestStore::MAX_STORED_BYTES);
}

void Kestro::OnRestoreRuntimeManifest() {
    _kestroFilePersistence->Delete(AppSettings::APP_STORED_RUNTIME_MANIFEST_DOMAIN,
                                   AppSettings::APP_STORED_RUNTIME_MANIFEST_FILENAME);
    // Must follow the deletion; a reload before it would still find the old file.
    _appManifestStore->ReloadFromStorage();
}

AppManifest::BuildManifestObject& Kestro::Manifest_GetBuildManifest() {
    return Require()._appManifestStore->GetRawBuildManifest();
}

const Platform::OrderedMap<std::string, std::string>& Kestro::Manifest_GetAppManifest() {
    return Require()._appManifestStore->GetParamDict();
}

bool Kestro::Manifest_UpdateRuntimeManifest(const RuntimeManifestObject& updated) {
    return Require()._appManifestStore->UpdateRuntimeManifest(updated);
}

RuntimeManifestObject& Kestro::Manifest_LoadRuntimeManifest() {
    return Require()._appManifestStore->GetRuntimeManifest();
}

std::string Kestro::Manifest_ResourceVersionDescription() {
    std::string text;
    for (const auto& info : Manifest_LoadRuntimeManifest().resourceInfos) {
        // The comma goes before each entry but the first, so two lists give "main:3,extra:7" and
        // no lists give an empty string.
        if (!text.empty()) {
            text += ",";
        }
        text += info.listIdentity + ":" + info.listVersion;
    }
    return text;
}

void Kestro::Debug_Manifest_RenewRuntimeManifest() {
    // Replaces the runtime manifest with a default-constructed one.
    Manifest_UpdateRuntimeManifest(RuntimeManifestObject());
}

void Kestro::OnUpdateToNewAssetBundleList(const std::string& updatedAssetBundleListIdentity,
                                          const std::string& newVersion) {
    // A reference to the store's own manifest, so the change below is made in place before the
    // store is asked to update.
    RuntimeManifestObject& live = _appManifestStore->GetRuntimeManifest();
    for (auto& info : live.resourceInfos) {
        if (info.listIdentity == updatedAssetBundleListIdentity) {
            info.listVersion = newVersion;
            // Just the first entry with this identity changes. If none matches, the manifest is
            // still passed to the update, with its contents as they were.
            break;
        }
    }
    _appManifestStore->UpdateRuntimeManifest(live);
}

}  // namespace KestroFramework
