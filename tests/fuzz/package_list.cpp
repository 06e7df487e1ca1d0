// Feeds arbitrary bytes to the package-list reader and its name check, as a content server's reply:
// reading may fail only with the platform's own exceptions; a list the check passes names only
// plain relative paths, never a way out of the folder its packages are stored in; and a list reads
// back from its stored copy as it was.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/AssetBundles/SafeNames.h"
#include "platform/core/Exceptions.h"

namespace {

using KestroFramework::AssetBundles::AssetBundleList;
using KestroFramework::AssetBundles::SafeNames;

// Checked apart from the name check's own code: segments of letters, digits, ".", "-" and "_",
// joined by single slashes, none of them "." or "..".
bool PlainPath(std::string_view name, bool oneSegment) {
    if (name.empty() || name.front() == '/' || name.back() == '/' ||
        name.find("//") != std::string_view::npos) {
        return false;
    }
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-' || c == '_' || (c == '/' && !oneSegment);
        if (!plain) {
            return false;
        }
    }
    const std::string wrapped = "/" + std::string(name) + "/";
    return wrapped.find("/./") == std::string::npos && wrapped.find("/../") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AssetBundleList list;
    try {
        list = AssetBundleList::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Platform::Exception&) {
        return 0;
    }
    if (SafeNames::ProblemOf(list).empty()) {
        if (!PlainPath(list.identity, true) || !PlainPath(list.version, true)) {
            __builtin_trap();
        }
        for (const auto& info : list.assetBundles) {
            if (!PlainPath(info.bundleName, false)) {
                __builtin_trap();
            }
            for (const auto& dependency : info.dependsBundleNames) {
                if (!PlainPath(dependency, false)) {
                    __builtin_trap();
                }
            }
        }
    }
    // The framework keeps the list as ToJson writes it and reads that copy at its next start.
    try {
        if (AssetBundleList::FromJson(list.ToJson()) != list) {
            __builtin_trap();
        }
    } catch (const Platform::Exception&) {
        __builtin_trap();
    }
    return 0;
}
