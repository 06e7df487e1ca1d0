#pragma once

#include <string>

#include "framework/AppManifest/RuntimeManifestObject.h"
#include "platform/core/OrderedMap.h"

namespace KestroFramework::AppManifest {

// Holds the current runtime manifest object.
class RuntimeManifest {
public:
    explicit RuntimeManifest(RuntimeManifestObject object) : obj(std::move(object)) {}

    RuntimeManifestObject& Obj() noexcept { return obj; }
    void UpdateObject(RuntimeManifestObject object) { obj = std::move(object); }
    // The object's fields by name in their text form: "resourceInfos" as its compact JSON array.
    Platform::OrderedMap<std::string, std::string> GetDict() const {
        Platform::OrderedMap<std::string, std::string> dict;
        dict.Set("resourceInfos", obj.ResourceInfosJson());
        return dict;
    }

    RuntimeManifestObject obj;
};

}  // namespace KestroFramework::AppManifest
