#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VRDA::Domain::AssetBundle {

class Version;

// The three package lists of the content server. A member's Value is the list's identity, which
// names its folder and its file.
struct Type {
    enum class IType : std::int32_t {
        Main = 0,
        Music = 1,
        Voice = 2,
    };
    using enum IType;

    // Main, Music, Voice, in this order.
    static constexpr std::array All{Main, Music, Voice};

    // "main_assets", "music_assets" or "voice_assets"; each text is made once, on first use.
    static const std::string& Value(IType type);
    // True when value is the member's identity, compared byte for byte.
    static bool EqualsValue(IType type, std::string_view value) { return Value(type) == value; }

    // One address per list, in the order of All: host + identity + "/" + platform name + "/" +
    // version text + "/" + identity + ".json". Nothing is put between host and identity, so the host
    // is given with its trailing "/".
    static std::vector<std::string> CreateAllAsssetBundleInfoPath(std::string_view host,
                                                                  const Version& version);
};

}  // namespace VRDA::Domain::AssetBundle
