#include "framework/AssetBundles/SafeNames.h"

namespace KestroFramework::AssetBundles {

bool SafeNames::IsSafeSegment(std::string_view text) {
    if (text.empty() || text.size() > MAX_SEGMENT_LENGTH || text == "." || text == "..") {
        return false;
    }
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-' || c == '_';
        if (!plain) {
            return false;
        }
    }
    return true;
}

bool SafeNames::IsSafePackageName(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (std::size_t start = 0;;) {
        const std::size_t slash = text.find('/', start);
        if (!IsSafeSegment(text.substr(
                start, slash == std::string_view::npos ? std::string_view::npos : slash - start))) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}

std::string SafeNames::ProblemOf(const AssetBundleList& list) {
    if (!IsSafeSegment(list.identity)) {
        return "unsafe list identity \"" + list.identity + "\"";
    }
    if (!IsSafeSegment(list.version)) {
        return "unsafe list version \"" + list.version + "\"";
    }
    for (const auto& info : list.assetBundles) {
        if (!IsSafePackageName(info.bundleName)) {
            return "unsafe package name \"" + info.bundleName + "\"";
        }
        for (const auto& dependency : info.dependsBundleNames) {
            if (!IsSafePackageName(dependency)) {
                return "unsafe dependency \"" + dependency + "\" of " + info.bundleName;
            }
        }
    }
    return {};
}

}  // namespace KestroFramework::AssetBundles
