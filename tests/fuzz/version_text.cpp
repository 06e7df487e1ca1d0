// Feeds arbitrary text to the package-list version: reading its four numbers never fails, and a
// version orders consistently against itself and its own text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "domain/assetbundle/Version.h"
#include "infrastructure/net/asset/Version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parts = VRDA::Domain::AssetBundle::Version::ReadParts(text);
    const VRDA::Infrastructure::Asset::Version version(text);
    if (version.Year() != parts[0] || version.Month() != parts[1] || version.Day() != parts[2] ||
        version.Number() != parts[3]) {
        std::abort();
    }
    if (!(version == version) || version > version || version < version) {
        std::abort();
    }
    return 0;
}
