#pragma once

#include <array>
#include <string_view>

namespace VRDA::UI::Defines {

// What the title screen shows and plays when the server names nothing of its own.
class TitleConstant {
public:
    TitleConstant() = delete;

    static constexpr std::string_view DEFAULT_BG_NAME = "title_bg";
    static constexpr std::string_view DEFAULT_BGM_NAME = "music_title_theme";
    // The title calls shipped with the application; the asset loader reads these ids from the
    // built-in resources.
    static constexpr std::array<std::string_view, 15> DEFAULT_TITLE_CALL_VOICE_NAMES{
        "voice_tit_00101", "voice_tit_00102", "voice_tit_00103", "voice_tit_00104", "voice_tit_00105",
        "voice_tit_00106", "voice_tit_00107", "voice_tit_00108", "voice_tit_00109", "voice_tit_00110",
        "voice_tit_00111", "voice_tit_00112", "voice_tit_00113", "voice_tit_00114", "voice_tit_00115",
    };
    // The music is ducked to this while a title call plays.
    static constexpr float TITLE_CALL_BGM_SCALE = 0.2f;
};

}  // namespace VRDA::UI::Defines
