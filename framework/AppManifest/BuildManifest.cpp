/*
 * Reads the built-in build record once into a typed object and a dictionary of its fields by name;
 * without a usable resource the object keeps its defaults.
 */
#include "framework/AppManifest/BuildManifest.h"

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"

namespace KestroFramework::AppManifest {

BuildManifest::BuildManifest() {
    const auto resource = Platform::Assets::Resources::Load<Platform::Assets::TextAsset>("BuildManifest");
    if (resource && !resource->Text().empty()) {
        try {
            m_obj = BuildManifestObject::FromJson(resource->Text());
            // Fields the resource leaves out are set too, with their default values.
            for (const auto& [name, member] : BuildManifestObject::Fields()) {
                buildParamDict->Set(std::string(name), m_obj.*member);
            }
        } catch (const std::exception& e) {
            // A damaged resource counts as none: the app still starts, at the default version.
            Platform::Log::Warning(std::string("BuildManifest does not parse: ") + e.what());
            m_obj = BuildManifestObject();
            buildParamDict->Clear();
        }
    }
    // Set last, so it wins over the resource's own engineVersion, while m_obj keeps the resource's
    // text.
    buildParamDict->Set("engineVersion", ENGINE_VERSION);
}

}  // namespace KestroFramework::AppManifest
