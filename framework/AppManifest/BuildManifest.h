#pragma once

#include <memory>
#include <string>

#include "framework/AppManifest/BuildManifestObject.h"
#include "platform/core/OrderedMap.h"

namespace KestroFramework::AppManifest {

using ParamDict = Platform::OrderedMap<std::string, std::string>;

// The build manifest read from the built-in text resource "BuildManifest" when made, with its
// fields by name in buildParamDict; "engineVersion" in the dictionary is always the engine's own.
class BuildManifest {
public:
    // The engine's version text, which the dictionary's "engineVersion" carries.
    static constexpr const char* ENGINE_VERSION = "vrda-platform 1.0";

    BuildManifest();

    BuildManifestObject& Obj() noexcept { return m_obj; }

    std::shared_ptr<ParamDict> buildParamDict = std::make_shared<ParamDict>();

private:
    BuildManifestObject m_obj;
};

}  // namespace KestroFramework::AppManifest
