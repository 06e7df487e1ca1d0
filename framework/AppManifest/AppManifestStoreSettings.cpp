/*
 * Makes compact JSON readable by plain text replacement, without parsing it.
 */
#include "framework/AppManifest/AppManifestStoreSettings.h"

#include <string_view>

namespace KestroFramework::AppManifest {
namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    // The search goes on behind each match, so inserted text is not searched again; from must not
    // be empty, or at would never advance.
    for (std::size_t found; (found = text.find(from, at)) != std::string::npos; at = found + from.size()) {
        out.append(text, at, found - at);
        out.append(to);
    }
    out.append(text, at, std::string::npos);
    return out;
}

}  // namespace

std::string AppManifestStoreSettings::Prettify(std::string jsonVal) {
    // For example, {"a":"1"} ends up on three lines: brace, member, brace.
    jsonVal = ReplaceAll(std::move(jsonVal), "\",", "\",\n\t");
    jsonVal = ReplaceAll(std::move(jsonVal), "{\"", "{\t\n\t\"");
    return ReplaceAll(std::move(jsonVal), "\"}", "\"\n}");
}

}  // namespace KestroFramework::AppManifest
