/*
 * Turns stored text into the live runtime manifest and sends updates back out as JSON. Loading
 * falls back to the defaults rather than failing on bad text, and the parameter dictionary is
 * built on its first read and dropped at each update.
 */
#include "framework/AppManifest/AppManifestStore.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace KestroFramework::AppManifest {

AppManifestStore::AppManifestStore(OverwriteFunc overwrite, LoadFunc load)
    : loadFunc(std::move(load)), overwriteFunc(std::move(overwrite)) {
    // Needs both functions already set, as a fallback to the defaults also writes them.
    ReloadFromStorage();
}

void AppManifestStore::ReloadFromStorage() {
    std::string text;
    bool refused = false;
    try {
        text = loadFunc();
    } catch (const Platform::FormatException& e) {
        Platform::Log::Warning(std::string("stored runtime manifest refused unread, using the defaults: ") +
                               e.what());
        refused = true;
    }
    // Starts as the defaults, so an empty or refused text can go straight to the write below.
    RuntimeManifestObject object;
    bool writeDefaults = refused || text.empty();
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
    // The old holder is destroyed here, which ends references that GetRuntimeManifest gave out
    // earlier.
    runtimeManifest = std::make_unique<RuntimeManifest>(std::move(object));
}

bool AppManifestStore::UpdateRuntimeManifest(RuntimeManifestObject newOne) {
    // The text is made before newOne is moved from.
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
