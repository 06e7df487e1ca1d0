#pragma once

// Which columns of the resource database name assets the client loads from packages, and the names
// it loads without a table: shared by vrda_content_names, which lists the sample content's
// placeholders from them, and by the test that checks the packed sample content holds them all.
#include <string_view>

#include "infrastructure/data/fight/FighterResourceData.h"
#include "infrastructure/db/resource/ResourceConstants.h"

namespace Tools::Content {

// What an asset column names, and so which list and which placeholder holds it.
enum class Kind {
    Picture,
    Music,
    Voice,
    // An object template drawn as a fighter's figure.
    Figure,
    // An object template of an attack effect, whose animations carry the hits.
    Effect,
    // An object template of a screen widget, built by the client's builder of the template's own name.
    Widget,
    // The name of an animation of the common attack effect (FIGHT_COMMON_EFFECT_SPINE).
    EffectAnimation,
    None
};

struct Column {
    const char* table;
    const char* column;
    Kind kind;
    // A picture's placeholder size, WIDTHxHEIGHT, where its screen shows it larger than an icon:
    // a blurred stand-in stretched over the whole screen tells nothing of the layout.
    const char* size = nullptr;
};

// Stills and backgrounds fill the reference screen.
inline constexpr const char* FULL_SCREEN = "1920x1080";

// Columns that name no asset are Kind::None: keys, texts shown as they are and the names of novel
// scripts, which have no placeholder form.
inline constexpr Column COLUMNS[] = {
    {"m_card_thumbnail_image", "resource_code", Kind::None},
    {"m_card_thumbnail_image", "thumbnail", Kind::Picture},
    {"m_card_thumbnail_image", "icon", Kind::Picture},
    {"m_card_thumbnail_image", "transparent_image", Kind::Picture},
    {"m_card_thumbnail_image", "ssr_mypage_image", Kind::Picture},
    {"m_card_thumbnail_image", "ssr_still_image", Kind::Picture, FULL_SCREEN},
    {"m_card_skill_image", "resource_code", Kind::None},
    {"m_card_skill_image", "icon_large", Kind::Picture},
    {"m_card_skill_image", "icon_small", Kind::Picture},
    {"m_card_voice", "level_up_voice", Kind::Voice},
    {"m_card_voice", "limit_break_voice", Kind::Voice},
    {"m_card_voice", "awakening_voice", Kind::Voice},
    {"m_character_gacha_image", "chara_name", Kind::Picture},
    {"m_character_gacha_image", "chara_name_ruby", Kind::Picture},
    {"m_character_gacha_image", "chara_name_sign", Kind::Picture},
    {"m_gacha_voice", "voice", Kind::Voice},
    {"m_character_image", "chara_up_body_01", Kind::Picture},
    {"m_character_image", "chara_up_face", Kind::Picture},
    {"m_character_image", "chara_up_body_01_shadow", Kind::Picture},
    {"m_character_image", "chara_up_body_02_shadow", Kind::Picture},
    {"m_character_image", "chara_traning", Kind::Picture},
    {"m_character_image", "chara_traning_shadow", Kind::Picture},
    {"m_character_image", "chara_fight_win", Kind::Picture},
    {"m_character_image", "chara_fight_win_shadow", Kind::Picture},
    {"m_character_image", "chara_sns_icon", Kind::Picture},
    {"m_character_image", "chara_photo", Kind::Picture},
    {"m_character_image", "chara_mini", Kind::Picture},
    {"m_character_image", "fighter_icon", Kind::Picture},
    {"m_character_spine", "character_spine_1", Kind::Figure},
    {"m_character_spine", "character_spine_2", Kind::Figure},
    {"m_character_spine", "animation_nomal_1", Kind::EffectAnimation},
    {"m_character_spine", "animation_nomal_2", Kind::EffectAnimation},
    {"m_character_spine", "effect_spine_sp_1", Kind::Effect},
    {"m_character_spine", "effect_spine_sp_2", Kind::Effect},
    {"m_character_spine", "effect_spine_ssp_1", Kind::Effect},
    {"m_character_spine", "effect_spine_ssp_2", Kind::Effect},
    {"m_character_spine", "effect_spine_ssp_3", Kind::Effect},
    {"m_character_spine", "ssp_skill_name_1", Kind::None},
    {"m_character_spine", "ssp_skill_name_2", Kind::None},
    {"m_character_spine", "ssp_skill_name_3", Kind::None},
    {"m_character_spine", "training_effect_spine_strong_1", Kind::Effect},
    {"m_character_skill_text_image", "skill_1", Kind::Picture},
    {"m_character_skill_text_image", "skill_2", Kind::Picture},
    {"m_fight_fighter_image", "fight_vs", Kind::Picture},
    {"m_fight_fighter_image", "fight_header", Kind::Picture},
    {"m_fight_fighter_image", "fight_sp", Kind::Picture},
    {"m_fight_fighter_image", "fight_ssp", Kind::Picture},
    {"m_fight_voice", "attack_voice_01", Kind::Voice},
    {"m_fight_voice", "attack_voice_02", Kind::Voice},
    {"m_fight_voice", "damage_voice", Kind::Voice},
    {"m_fight_voice", "down_voice", Kind::Voice},
    {"m_fight_voice", "yell_voice_01", Kind::Voice},
    {"m_fight_voice", "yell_voice_01_message", Kind::None},
    {"m_fight_voice", "yell_voice_02", Kind::Voice},
    {"m_fight_voice", "yell_voice_02_message", Kind::None},
    {"m_fight_voice", "yell_voice_03", Kind::Voice},
    {"m_fight_voice", "yell_voice_03_message", Kind::None},
    {"m_fight_voice", "sp_start_voice", Kind::Voice},
    {"m_fight_voice", "sp_start_voice_message", Kind::None},
    {"m_fight_voice", "sp_voice_01", Kind::Voice},
    {"m_fight_voice", "sp_voice_02", Kind::Voice},
    {"m_fight_voice", "maxsp_start_voice", Kind::Voice},
    {"m_fight_voice", "maxsp_voice_01", Kind::Voice},
    {"m_fight_voice", "maxsp_voice_02", Kind::Voice},
    {"m_fight_voice", "maxsp_voice_03", Kind::Voice},
    {"m_fight_voice", "fight_result_win", Kind::Voice},
    {"m_fight_voice", "fight_result_win_message", Kind::None},
    {"m_fight_voice", "fight_result_lose", Kind::Voice},
    {"m_fight_voice", "fight_result_lose_message", Kind::None},
    {"m_fight_voice", "rank_up_voice", Kind::Voice},
    {"m_fight_talk_voice", "voice", Kind::Voice},
    {"m_fight_talk_voice", "voice_message", Kind::None},
    {"m_training_voice", "training_result_voice", Kind::Voice},
    {"m_training_voice", "training_result_voice_message", Kind::None},
    {"m_character_login_bonus_image", "log_standing_normal", Kind::Picture},
    {"m_character_login_bonus_image", "log_birthday_standing", Kind::Picture},
    {"m_title_voice", "voice", Kind::Voice},
    {"m_character_standing_image", "standing_body_01", Kind::Picture},
    {"m_character_standing_image", "standing_face_01", Kind::Picture},
    {"m_character_standing_image", "standing_body_02", Kind::Picture},
    {"m_character_standing_image", "standing_face_02", Kind::Picture},
    {"m_character_standing_image", "standing_mob", Kind::Picture},
    {"m_battle_image", "resource_code", Kind::None},
    {"m_battle_image", "battle_back_ground", Kind::Picture, FULL_SCREEN},
    {"m_battle_bgm", "resource_code", Kind::None},
    {"m_battle_bgm", "music", Kind::Music},
    {"m_battle_card_bgm", "resource_code", Kind::None},
    {"m_battle_card_bgm", "music", Kind::Music},
    {"m_fight_attribute_icon_image", "image", Kind::Picture},
    {"m_fight_list_back_ground", "image", Kind::Picture, FULL_SCREEN},
    {"m_training_image", "resource_code", Kind::None},
    {"m_training_image", "training_team_image", Kind::Picture},
    {"m_training_image", "training_back_ground", Kind::Picture, FULL_SCREEN},
    {"m_event_image", "resource_code", Kind::None},
    {"m_event_image", "event_banner_min", Kind::Picture},
    {"m_event_image", "event_top", Kind::Picture, FULL_SCREEN},
    {"m_event_image", "event_top_back_ground", Kind::Picture, FULL_SCREEN},
    {"m_event_image", "event_logo", Kind::Picture},
    {"m_gacha_category_image", "resource_code", Kind::None},
    {"m_gacha_category_image", "gacha_banner_big", Kind::Picture},
    {"m_gacha_group_image", "resource_code", Kind::None},
    {"m_gacha_group_image", "gacha_bg", Kind::Picture, FULL_SCREEN},
    {"m_item_image", "resource_code", Kind::None},
    {"m_item_image", "image", Kind::Picture},
    {"m_shop_product_image", "resource_code", Kind::None},
    {"m_shop_product_image", "image", Kind::Picture},
    {"m_mypage_banner_image", "resource_code", Kind::None},
    {"m_mypage_banner_image", "image", Kind::Picture},
    {"m_special_login_reward_image", "resource_code", Kind::None},
    {"m_special_login_reward_image", "log_back_ground", Kind::Picture, FULL_SCREEN},
    {"m_special_login_reward_image", "log_logo", Kind::Picture},
    {"m_special_login_reward_image", "log_chara_standing", Kind::Picture},
    {"m_special_login_reward_image", "log_card_image", Kind::Picture},
    {"m_fighter_voice", "resource_code", Kind::None},
    {"m_fighter_voice", "voice", Kind::Voice},
    {"m_still_image", "resource_code", Kind::None},
    {"m_still_image", "image", Kind::Picture, FULL_SCREEN},
    {"m_still_image", "thumbnail", Kind::Picture},
    {"m_story_chapter_image", "resource_code", Kind::None},
    {"m_story_chapter_image", "chapter_button", Kind::Picture},
    {"m_story_chapter_image", "chapter_back_ground", Kind::Picture, FULL_SCREEN},
    {"m_story_chapter_image", "chapter_title", Kind::Picture},
    {"m_story_script", "resource_code", Kind::None},
    {"m_story_script", "script_name", Kind::None},
    {"m_story_voice", "resource_code", Kind::None},
    // A story's voice name is also the prefix the client selects the episode's voice packages by.
    {"m_story_voice", "voice", Kind::Voice},
    {"m_music_image", "resource_code", Kind::None},
    {"m_music_image", "thumbnail", Kind::Picture},
    {"m_music_image", "icon", Kind::Picture},
    {"m_album_music", "resource_code", Kind::None},
    {"m_album_music", "music", Kind::Music},
    {"m_sns_stamp_image", "resource_code", Kind::None},
    {"m_sns_stamp_image", "image", Kind::Picture},
    {"m_tutorial_image", "tutorial_title", Kind::None},
    {"m_tutorial_image", "image", Kind::Picture},
    {"m_tutorial_image", "caption", Kind::None},
};

using Constants = VRDA::Infrastructure::DB::ResourceConstants;

// The pictures the client names by itself rather than through a table.
inline const char* const FIXED_PICTURES[] = {
    Constants::Gacha::TICKET_GACHA_BANNER,
    Constants::Item::CRYSTAL_ICON,
    Constants::Reward::STORY_ICON,
    Constants::Reward::VOICE_ICON,
    Constants::Reward::MUSIC_ICON,
    // The fight's face of a fighter whose skill or yell-max face the resource data leaves empty.
    VRDA::Infrastructure::Data::Fight::FighterResourceData::DEFAULT_SKILL_FACE,
};

// Templates the fight screens load by fixed ids, with the skeleton animations they play. The common
// attack effect also plays the animations the fighters' skeleton rows name (Kind::EffectAnimation).
struct FixedTemplate {
    const char* name;
    Kind kind;
    const char* animations;  // space-separated; for an Effect, added to "effect" and "effect_all"
};

inline constexpr FixedTemplate FIXED_TEMPLATES[] = {
    {Constants::Fight::FIGHT_COMMON_EFFECT_SPINE, Kind::Effect, ""},
    {Constants::Fight::FIGHT_PERFORM_BG, Kind::None, "effect ssp1"},
    {"battle_effect_ssp_strike", Kind::None, "effect ssp1"},
    {"battle_effect_ssp_technical", Kind::None, "effect ssp1"},
    {"battle_effect_ssp_vital", Kind::None, "effect ssp1"},
    {"battle_effect_ssp_brave", Kind::None, "effect ssp1"},
    {"battle_effect_ssp_sub", Kind::None, "effect ssp1"},
    {"battle_effect_buff", Kind::None, "effect"},
    {"battle_effect_skill_invoke", Kind::None, "effect effect2"},
    {"battle_effect_ssp_max", Kind::None, "effect"},
    {"battle_ui_ko", Kind::Widget, "effect_in effect_out"},
    {"battle_ui_ko_front", Kind::Widget, "effect"},
    {"battle_ui_perform_bg", Kind::Widget, "ssp1"},
    {"battle_ui_ready_fight", Kind::Widget, "effect"},
    {"battle_ui_sp_line", Kind::Widget, "player_cutin enemy_cutin ssp1"},
    {"battle_ui_vs", Kind::Widget, "effect"},
    {"battle_ui_yell_tap", Kind::Widget, "effect"},
    // The novel player's emotion marks, by their two-digit numbers.
    {"novel_character_emotion", Kind::None, "01 02 03 04 05 06 07 08 09 10 11 12"},
};

inline const Column* FindColumn(std::string_view table, std::string_view column) {
    for (const Column& known : COLUMNS) {
        if (table == known.table && column == known.column) {
            return &known;
        }
    }
    return nullptr;
}

}  // namespace Tools::Content
