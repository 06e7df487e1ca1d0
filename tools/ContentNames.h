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

// Stills and backgrounds fill the reference screen; the other sizes are those of the largest place a
// screen shows the picture in, so that a stand-in keeps its shape and its label stays readable.
inline constexpr const char* FULL_SCREEN = "1920x1080";
// Item icons and card icons: a card tile, and the largest item tile (the fight list's reward).
inline constexpr const char* ICON = "200x200";
// A fighter's face in the fighter lists, its picture in the side story and fighter screens.
inline constexpr const char* FIGHTER_FACE = "256x256";
inline constexpr const char* FIGHTER_PICTURE = "560x680";
// The messenger's face icons and stamps, as the built-in ones.
inline constexpr const char* MESSENGER_PICTURE = "256x256";
// A card's picture in its detail dialog, and its figure without background in the card screens.
inline constexpr const char* CARD_THUMBNAIL = "420x600";
inline constexpr const char* CARD_FIGURE = "560x800";
// The favourite card's picture on the home screen.
inline constexpr const char* HOME_CARD = "460x650";
// A still's tile in the album, a track's picture in its information dialog.
inline constexpr const char* STILL_THUMBNAIL = "420x240";
inline constexpr const char* MUSIC_THUMBNAIL = "260x260";
// A row of the main story's chapter list, and the banner of an event in the event story list: both
// come from a chapter's button picture, which of the two by the chapter's story (ROW_SIZES).
inline constexpr const char* CHAPTER_ROW = "1388x178";
inline constexpr const char* EVENT_STORY_BANNER = "408x228";
// The picture over a side story's row.
inline constexpr const char* CHAPTER_TITLE = "1000x120";
// The event's banner in the fight list and the training list, its logo in the event story list.
inline constexpr const char* EVENT_BANNER = "560x180";
inline constexpr const char* EVENT_LOGO = "560x280";
// A gacha's banner on the gacha top when chosen, a home screen banner, a training's team picture.
inline constexpr const char* GACHA_BANNER = "500x180";
inline constexpr const char* HOME_BANNER = "600x250";
inline constexpr const char* TRAINING_TEAM = "640x360";
// A how-to-play page, as the how-to-play dialog and the event's help show it.
inline constexpr const char* HOW_TO_PLAY_PAGE = "1200x560";
// The login bonus screen's presenting fighter (or the event's card) and its logo.
inline constexpr const char* LOGIN_BONUS_FIGURE = "660x940";
inline constexpr const char* LOGIN_BONUS_LOGO = "600x200";
// A fighter's picture with shadow in the fight team's fighter picker, the largest of the team edit,
// the fight list and the rival rows; its training picture in the training team's slot.
inline constexpr const char* FIGHT_EDIT_PICTURE = "220x300";
inline constexpr const char* TRAINING_EDIT_PICTURE = "300x300";
// A fighter's name plates in the gacha's reveal: its name, the alphabet name under it, and the sign
// of a rare card.
inline constexpr const char* GACHA_NAME = "420x140";
inline constexpr const char* GACHA_ALPHABET_NAME = "420x60";
inline constexpr const char* GACHA_SIGN = "360x200";
// A fighter's portrait in the fight's opening versus, and its small figure in its profile.
inline constexpr const char* VERSUS_PICTURE = "220x300";
inline constexpr const char* PROFILE_MINI = "160x160";
// A fighter's picture in the rank-up dialog of the results, and in the results' row of three.
inline constexpr const char* RANK_UP_PICTURE = "600x900";
inline constexpr const char* RESULT_PICTURE = "400x500";
// A fighter's standing body and the face laid over it on the interaction screen.
inline constexpr const char* STANDING_BODY = "800x1000";
inline constexpr const char* STANDING_FACE = "256x256";

// Columns that name no asset are Kind::None: keys, texts shown as they are and the names of novel
// scripts, which have no placeholder form.
inline constexpr Column COLUMNS[] = {
    {"m_card_thumbnail_image", "resource_code", Kind::None},
    {"m_card_thumbnail_image", "thumbnail", Kind::Picture, CARD_THUMBNAIL},
    {"m_card_thumbnail_image", "icon", Kind::Picture, ICON},
    {"m_card_thumbnail_image", "transparent_image", Kind::Picture, CARD_FIGURE},
    {"m_card_thumbnail_image", "ssr_mypage_image", Kind::Picture, HOME_CARD},
    {"m_card_thumbnail_image", "ssr_still_image", Kind::Picture, FULL_SCREEN},
    {"m_card_skill_image", "resource_code", Kind::None},
    {"m_card_skill_image", "icon_large", Kind::Picture},
    {"m_card_skill_image", "icon_small", Kind::Picture},
    {"m_card_voice", "level_up_voice", Kind::Voice},
    {"m_card_voice", "limit_break_voice", Kind::Voice},
    {"m_card_voice", "awakening_voice", Kind::Voice},
    {"m_character_gacha_image", "chara_name", Kind::Picture, GACHA_NAME},
    {"m_character_gacha_image", "chara_name_ruby", Kind::Picture, GACHA_ALPHABET_NAME},
    {"m_character_gacha_image", "chara_name_sign", Kind::Picture, GACHA_SIGN},
    {"m_gacha_voice", "voice", Kind::Voice},
    {"m_character_image", "chara_up_body_01", Kind::Picture, RESULT_PICTURE},
    {"m_character_image", "chara_up_face", Kind::Picture, FIGHTER_FACE},
    {"m_character_image", "chara_up_body_01_shadow", Kind::Picture, FIGHTER_PICTURE},
    {"m_character_image", "chara_up_body_02_shadow", Kind::Picture, FIGHT_EDIT_PICTURE},
    {"m_character_image", "chara_traning", Kind::Picture, RESULT_PICTURE},
    {"m_character_image", "chara_traning_shadow", Kind::Picture, TRAINING_EDIT_PICTURE},
    {"m_character_image", "chara_fight_win", Kind::Picture, RANK_UP_PICTURE},
    {"m_character_image", "chara_fight_win_shadow", Kind::Picture, RANK_UP_PICTURE},
    {"m_character_image", "chara_sns_icon", Kind::Picture, MESSENGER_PICTURE},
    {"m_character_image", "chara_photo", Kind::Picture},
    {"m_character_image", "chara_mini", Kind::Picture, PROFILE_MINI},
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
    {"m_fight_fighter_image", "fight_vs", Kind::Picture, VERSUS_PICTURE},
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
    {"m_character_login_bonus_image", "log_standing_normal", Kind::Picture, LOGIN_BONUS_FIGURE},
    {"m_character_login_bonus_image", "log_birthday_standing", Kind::Picture, LOGIN_BONUS_FIGURE},
    {"m_title_voice", "voice", Kind::Voice},
    {"m_character_standing_image", "standing_body_01", Kind::Picture, STANDING_BODY},
    {"m_character_standing_image", "standing_face_01", Kind::Picture, STANDING_FACE},
    {"m_character_standing_image", "standing_body_02", Kind::Picture, STANDING_BODY},
    {"m_character_standing_image", "standing_face_02", Kind::Picture, STANDING_FACE},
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
    {"m_training_image", "training_team_image", Kind::Picture, TRAINING_TEAM},
    {"m_training_image", "training_back_ground", Kind::Picture, FULL_SCREEN},
    {"m_event_image", "resource_code", Kind::None},
    {"m_event_image", "event_banner_min", Kind::Picture, EVENT_BANNER},
    {"m_event_image", "event_top", Kind::Picture, FULL_SCREEN},
    {"m_event_image", "event_top_back_ground", Kind::Picture, FULL_SCREEN},
    {"m_event_image", "event_logo", Kind::Picture, EVENT_LOGO},
    {"m_gacha_category_image", "resource_code", Kind::None},
    {"m_gacha_category_image", "gacha_banner_big", Kind::Picture, GACHA_BANNER},
    {"m_gacha_group_image", "resource_code", Kind::None},
    {"m_gacha_group_image", "gacha_bg", Kind::Picture, FULL_SCREEN},
    {"m_item_image", "resource_code", Kind::None},
    {"m_item_image", "image", Kind::Picture, ICON},
    {"m_shop_product_image", "resource_code", Kind::None},
    {"m_shop_product_image", "image", Kind::Picture},
    {"m_mypage_banner_image", "resource_code", Kind::None},
    {"m_mypage_banner_image", "image", Kind::Picture, HOME_BANNER},
    {"m_special_login_reward_image", "resource_code", Kind::None},
    {"m_special_login_reward_image", "log_back_ground", Kind::Picture, FULL_SCREEN},
    {"m_special_login_reward_image", "log_logo", Kind::Picture, LOGIN_BONUS_LOGO},
    {"m_special_login_reward_image", "log_chara_standing", Kind::Picture, LOGIN_BONUS_FIGURE},
    {"m_special_login_reward_image", "log_card_image", Kind::Picture, LOGIN_BONUS_FIGURE},
    {"m_fighter_voice", "resource_code", Kind::None},
    {"m_fighter_voice", "voice", Kind::Voice},
    {"m_still_image", "resource_code", Kind::None},
    {"m_still_image", "image", Kind::Picture, FULL_SCREEN},
    {"m_still_image", "thumbnail", Kind::Picture, STILL_THUMBNAIL},
    {"m_story_chapter_image", "resource_code", Kind::None},
    {"m_story_chapter_image", "chapter_button", Kind::Picture, CHAPTER_ROW},
    {"m_story_chapter_image", "chapter_back_ground", Kind::Picture, FULL_SCREEN},
    {"m_story_chapter_image", "chapter_title", Kind::Picture, CHAPTER_TITLE},
    {"m_story_script", "resource_code", Kind::None},
    {"m_story_script", "script_name", Kind::None},
    {"m_story_voice", "resource_code", Kind::None},
    // A story's voice name is also the prefix the client selects the episode's voice packages by.
    {"m_story_voice", "voice", Kind::Voice},
    {"m_music_image", "resource_code", Kind::None},
    {"m_music_image", "thumbnail", Kind::Picture, MUSIC_THUMBNAIL},
    {"m_music_image", "icon", Kind::Picture},
    {"m_album_music", "resource_code", Kind::None},
    {"m_album_music", "music", Kind::Music},
    {"m_sns_stamp_image", "resource_code", Kind::None},
    {"m_sns_stamp_image", "image", Kind::Picture, MESSENGER_PICTURE},
    {"m_tutorial_image", "tutorial_title", Kind::None},
    {"m_tutorial_image", "image", Kind::Picture, HOW_TO_PLAY_PAGE},
    {"m_tutorial_image", "caption", Kind::None},
};

using Constants = VRDA::Infrastructure::DB::ResourceConstants;

// A picture whose size depends on its row: the rows whose key (the table's resource_code) the query
// of the master data selects are shown at the size given here instead of their column's.
struct RowSize {
    const char* table;
    const char* column;
    const char* masterCodes;
    const char* size;
};

inline constexpr RowSize ROW_SIZES[] = {
    // An event's chapter shows its button as the event's banner, never as a main story row.
    {"m_story_chapter_image", "chapter_button",
     "SELECT c.resource_code FROM m_story_chapter AS c JOIN m_story_part AS p "
     "ON p.story_part_id = c.story_part_id WHERE p.story_type = 4",
     EVENT_STORY_BANNER},
};

// The pictures the client names by itself rather than through a table.
struct FixedPicture {
    const char* name;
    const char* size = nullptr;
};

inline const FixedPicture FIXED_PICTURES[] = {
    {Constants::Gacha::TICKET_GACHA_BANNER, GACHA_BANNER},
    {Constants::Item::CRYSTAL_ICON, ICON},
    {Constants::Reward::STORY_ICON, ICON},
    {Constants::Reward::VOICE_ICON, ICON},
    {Constants::Reward::MUSIC_ICON, ICON},
    // The fight's face of a fighter whose skill or yell-max face the resource data leaves empty.
    {VRDA::Infrastructure::Data::Fight::FighterResourceData::DEFAULT_SKILL_FACE},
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
