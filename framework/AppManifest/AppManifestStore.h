#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "framework/AppManifest/BuildManifest.h"
#include "framework/AppManifest/RuntimeManifest.h"

namespace KestroFramework::AppManifest {

// The runtime manifest (stored, rewritten whenever a list version is stored) and the build manifest
// (read once), as the framework object offers them.
class AppManifestStore {
public:
    using OverwriteFunc = std::function<bool(const std::string& data)>;
    using LoadFunc = std::function<std::string()>;

    // Far more than a stored manifest takes (three lists' names, addresses and versions): a larger
    // file is no manifest this app wrote.
    static constexpr std::size_t MAX_STORED_BYTES = std::size_t{64} << 10;

    AppManifestStore(OverwriteFunc overwriteFunc, LoadFunc loadFunc);

    // An empty stored text writes and uses the defaults. A stored text that does not parse, or that
    // loadFunc refused (a FormatException: a file too large or no file at all), is logged and
    // replaced by the defaults, so the package feature starts again from nothing.
    void ReloadFromStorage();
    // The live object: a caller's changes are seen by every later reader.
    RuntimeManifestObject& GetRuntimeManifest() { return runtimeManifest->Obj(); }
    BuildManifestObject& GetRawBuildManifest() { return buildManifest.Obj(); }
    // Writes newOne; it becomes current only when the write succeeded. Either way the parameter
    // dictionary is built anew on its next read.
    bool UpdateRuntimeManifest(RuntimeManifestObject newOne);
    // The build parameters with the runtime manifest's fields set into them.
    const ParamDict& GetParamDict();

    std::unique_ptr<RuntimeManifest> runtimeManifest;
    BuildManifest buildManifest;
    LoadFunc loadFunc;
    OverwriteFunc overwriteFunc;
    std::shared_ptr<ParamDict> buildManifestDict;
};

}  // namespace KestroFramework::AppManifest
