#include "framework/AppManifest/AppManifestStore.h"

#include "platform/core/Log.h"

namespace KestroFramework::AppManifest {

AppManifestStore::AppManifestStore(OverwriteFunc overwrite, LoadFunc load)
    : loadFunc(std::move(load)), overwriteFunc(std::move(overwrite)) {
    ReloadFromStorage();
}

void AppManifestStore::ReloadFromStorage() {
    const std::string text = loadFunc();
    RuntimeManifestObject object;
    bool writeDefaults = text.empty();
    if (!writeDefaults) {
        try {
            object = RuntimeManifestObject::FromJson(text);
        } catch (const std::exception& e) {
            Platform::Log::Warning(
                std::string("stored runtime manifest does not parse, using the defaults: ") + e.what());
            object = RuntimeManifestObject();
            writeDefaults = true;
        }
    }
    if (writeDefaults) {
        overwriteFunc(object.ToJson());
    }
    runtimeManifest = std::make_unique<RuntimeManifest>(std::move(object));
}

bool AppManifestStore::UpdateRuntimeManifest(RuntimeManifestObject newOne) {
    const bool stored = overwriteFunc(newOne.ToJson());
    if (stored) {
        runtimeManifest->UpdateObject(std::move(newOne));
    }
    buildManifestDict.reset();
    return stored;
}

const ParamDict& AppManifestStore::GetParamDict() {
    if (!buildManifestDict) {
        buildManifestDict = buildManifest.buildParamDict;
        for (auto& [name, value] : runtimeManifest->GetDict()) {
            buildManifestDict->Set(name, value);
        }
    }
    return *buildManifestDict;
}

}  // namespace KestroFramework::AppManifest
