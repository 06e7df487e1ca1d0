#pragma once

#include <string>

namespace KestroFramework::AppManifest {

class AppManifestStoreSettings {
public:
    AppManifestStoreSettings() = delete;

    // Where the build manifest lives in the sources; nothing reads it at run time.
    static constexpr const char* BUILD_MANIFEST_PATH = "assets/resources.BuildManifest.json.in";

    // Compact JSON made readable: a line break and a tab after every `",`, a tab, line break and
    // tab after every `{"`, and a line break before every `}` that follows a `"`.
    static std::string Prettify(std::string jsonVal);
};

}  // namespace KestroFramework::AppManifest
