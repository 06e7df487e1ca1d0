#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/ui/Color.h"

namespace VRDA::UI::Defines {

// The UI's fixed sizes, colours, bounds and texts.
class GameConfig {
public:
    GameConfig() = delete;

    // The reference screen in UI units.
    static constexpr Platform::Engine::Vector2 BASE_SIZE{1920, 1080};

    static constexpr Platform::UI::Color32 BUTTON_ON_FONT_COLOR{255, 255, 255, 255};
    static constexpr Platform::UI::Color32 BUTTON_OFF_FONT_COLOR{122, 122, 122, 255};

    // The settings keep volumes as whole levels; the sound manager takes level / 10.
    static constexpr std::int32_t BGM_VOLUME_MIN = 0;
    static constexpr std::int32_t BGM_VOLUME_MAX = 10;
    static constexpr std::int32_t SE_VOLUME_MIN = 0;
    static constexpr std::int32_t SE_VOLUME_MAX = 10;
    static constexpr std::int32_t VOICE_VOLUME_MIN = 0;
    static constexpr std::int32_t VOICE_VOLUME_MAX = 10;
    static constexpr std::int32_t DEFAULT_BGM_VOLUME = 5;
    static constexpr std::int32_t DEFAULT_SE_VOLUME = 5;
    static constexpr std::int32_t DEFAULT_VOICE_VOLUME = 5;
    static constexpr bool DEFAULT_ENABLED_PUSH_NOTIFICATIONS = true;

    static constexpr std::int32_t CHANGE_IMAGE_AWAKENINGCOUNT = 1;
    static constexpr std::int32_t MAX_AWAKENINGCOUNT = 3;
    static constexpr std::int32_t MAX_SELL_CARD_NUM = 20;

    // The card lists' sort keys; the values are the indexes of the sort dialog's toggles.
    enum class SortType : std::int32_t { Rare = 0, Lv = 1, Effect = 2, Obtain = 3, Fighter = 4 };

    // The player character's name offered in name entry; each fits its input limit below.
    static constexpr std::string_view DEFAULT_LAST_NAME = "朝霧";
    static constexpr std::string_view DEFAULT_NAME = "ひかり";

    static constexpr std::string_view TP_RECOVERY_TEXT = "TPを全回復させますか？\n";
    static constexpr std::string_view FP_RECOVERY_TEXT = "FPを1回復させますか？\n";
    static constexpr std::string_view TP_RECOVERY_CONFIRMATION_TEXT = "TPを回復しました。";
    static constexpr std::string_view FP_RECOVERY_CONFIRMATION_TEXT = "FPを回復しました。";

    // Character limits of name entry, in UTF-16 units.
    static constexpr std::int32_t INPUT_LIMIT_USERNAME = 12;
    static constexpr std::int32_t INPUT_LIMIT_FAMILYNAME = 4;
    static constexpr std::int32_t INPUT_LIMIT_NAME = 4;
};

}  // namespace VRDA::UI::Defines
