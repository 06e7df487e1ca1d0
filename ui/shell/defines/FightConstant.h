/*
 * Gathers the fight screens' limits, animation names, template ids and face kinds as compile-time
 * constants, so there is nothing to create or initialise.
 */
#pragma once

#include <cstdint>

namespace VRDA::UI::Defines {

// The fight screens' gauges, the names their skeletal animations are played by, and the fixed
// template ids of their effects and screen parts.
class FightConstant {
public:
    FightConstant() = delete;

    static constexpr std::int32_t SPECIAL_SKILL_GAUGE_MAX = 100;
    static constexpr std::int32_t YELL_GAUGE_MAX = 100;
    // The maximum is a whole multiple of the step: 100 / 5 = 20 steps fill an empty gauge exactly.
    static constexpr std::int32_t YELL_GAUGE_STEP = 5;

    // These are plain C strings, so == between two of them compares addresses; compare the text
    // instead, for instance through std::string_view. The text is what an animation is found by,
    // so it has to change together with the animation's own name.
    static constexpr const char* ANIM_NAME_WAIT = "1_wait";
    static constexpr const char* ANIM_NAME_ATTACK_1 = "2_attack1";
    static constexpr const char* ANIM_NAME_ATTACK_2 = "3_attack2";
    static constexpr const char* ANIM_NAME_SKILL = "4_sp";
    static constexpr const char* ANIM_NAME_BEEN_HIT = "5_damage";
    static constexpr const char* ANIM_NAME_DOWN = "6_down";
    static constexpr const char* ANIM_NAME_EFFECT = "effect";
    static constexpr const char* ANIM_NAME_EFFECT_ALL = "effect_all";
    static constexpr const char* ANIM_NAME_USE_SPECIAL_SKILL = "effect2";

    static constexpr const char* EFFECT_BUFF_ID = "battle_effect_buff";
    static constexpr const char* EFFECT_SKILL_INVOKE_ID = "battle_effect_skill_invoke";
    static constexpr const char* EFFECT_SSP_MAX_ID = "battle_effect_ssp_max";

    static constexpr const char* UI_EFFECT_KO_ID = "battle_ui_ko";
    static constexpr const char* UI_EFFECT_KO_FRONT_ID = "battle_ui_ko_front";
    static constexpr const char* UI_EFFECT_PERFORM_BG = "battle_ui_perform_bg";
    static constexpr const char* UI_EFFECT_READY_FIGHT = "battle_ui_ready_fight";
    static constexpr const char* UI_EFFECT_SP_LINE = "battle_ui_sp_line";
    static constexpr const char* UI_EFFECT_VS = "battle_ui_vs";
    static constexpr const char* UI_EFFECT_YELL_TAP = "battle_ui_yell_tap";

    // The numbers are written out, so reordering the names doesn't change them. A zero-initialised
    // value is None.
    enum class FaceType : std::int32_t { None = 0, Normal = 1, HpRow = 2, Skill = 3, YellMax = 4 };
};

}  // namespace VRDA::UI::Defines
