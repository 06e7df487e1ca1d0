// Writes the placeholder names list of the sample content: one package per asset name that the
// resource database (or the client's fixed resource names) can make the client load, in the list
// the client looks for it in, each package named like its one asset.
//   vrda_content_names <resource.db> <out names list>
// Every text column of the database must be known here, as an asset column or as one that names
// no asset, so a new table cannot leave its assets out of the content unnoticed.
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "infrastructure/db/resource/ResourceConstants.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/Statement.h"

namespace {

// What an asset column names, and so which list and which placeholder holds it.
enum class Kind { Picture, Music, Voice, None };

struct Column {
    const char* table;
    const char* column;
    Kind kind;
};

// Columns that name no asset are Kind::None: keys, texts shown as they are, animation names inside
// a template, and the names of templates and novel scripts, which have no placeholder form.
constexpr Column COLUMNS[] = {
    {"m_card_thumbnail_image", "resource_code", Kind::None},
    {"m_card_thumbnail_image", "thumbnail", Kind::Picture},
    {"m_card_thumbnail_image", "icon", Kind::Picture},
    {"m_card_thumbnail_image", "transparent_image", Kind::Picture},
    {"m_card_thumbnail_image", "ssr_mypage_image", Kind::Picture},
    {"m_card_thumbnail_image", "ssr_still_image", Kind::Picture},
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
    {"m_character_spine", "character_spine_1", Kind::None},
    {"m_character_spine", "character_spine_2", Kind::None},
    {"m_character_spine", "animation_nomal_1", Kind::None},
    {"m_character_spine", "animation_nomal_2", Kind::None},
    {"m_character_spine", "effect_spine_sp_1", Kind::None},
    {"m_character_spine", "effect_spine_sp_2", Kind::None},
    {"m_character_spine", "effect_spine_ssp_1", Kind::None},
    {"m_character_spine", "effect_spine_ssp_2", Kind::None},
    {"m_character_spine", "effect_spine_ssp_3", Kind::None},
    {"m_character_spine", "ssp_skill_name_1", Kind::None},
    {"m_character_spine", "ssp_skill_name_2", Kind::None},
    {"m_character_spine", "ssp_skill_name_3", Kind::None},
    {"m_character_spine", "training_effect_spine_strong_1", Kind::None},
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
    {"m_battle_image", "battle_back_ground", Kind::Picture},
    {"m_battle_bgm", "resource_code", Kind::None},
    {"m_battle_bgm", "music", Kind::Music},
    {"m_battle_card_bgm", "resource_code", Kind::None},
    {"m_battle_card_bgm", "music", Kind::Music},
    {"m_fight_attribute_icon_image", "image", Kind::Picture},
    {"m_fight_list_back_ground", "image", Kind::Picture},
    {"m_training_image", "resource_code", Kind::None},
    {"m_training_image", "training_team_image", Kind::Picture},
    {"m_training_image", "training_back_ground", Kind::Picture},
    {"m_event_image", "resource_code", Kind::None},
    {"m_event_image", "event_banner_min", Kind::Picture},
    {"m_event_image", "event_top", Kind::Picture},
    {"m_event_image", "event_top_back_ground", Kind::Picture},
    {"m_event_image", "event_logo", Kind::Picture},
    {"m_gacha_category_image", "resource_code", Kind::None},
    {"m_gacha_category_image", "gacha_banner_big", Kind::Picture},
    {"m_gacha_group_image", "resource_code", Kind::None},
    {"m_gacha_group_image", "gacha_bg", Kind::Picture},
    {"m_item_image", "resource_code", Kind::None},
    {"m_item_image", "image", Kind::Picture},
    {"m_shop_product_image", "resource_code", Kind::None},
    {"m_shop_product_image", "image", Kind::Picture},
    {"m_mypage_banner_image", "resource_code", Kind::None},
    {"m_mypage_banner_image", "image", Kind::Picture},
    {"m_special_login_reward_image", "resource_code", Kind::None},
    {"m_special_login_reward_image", "log_back_ground", Kind::Picture},
    {"m_special_login_reward_image", "log_logo", Kind::Picture},
    {"m_special_login_reward_image", "log_chara_standing", Kind::Picture},
    {"m_special_login_reward_image", "log_card_image", Kind::Picture},
    {"m_fighter_voice", "resource_code", Kind::None},
    {"m_fighter_voice", "voice", Kind::Voice},
    {"m_still_image", "resource_code", Kind::None},
    {"m_still_image", "image", Kind::Picture},
    {"m_still_image", "thumbnail", Kind::Picture},
    {"m_story_chapter_image", "resource_code", Kind::None},
    {"m_story_chapter_image", "chapter_button", Kind::Picture},
    {"m_story_chapter_image", "chapter_back_ground", Kind::Picture},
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
const char* const FIXED_PICTURES[] = {
    Constants::Gacha::TICKET_GACHA_BANNER, Constants::Item::CRYSTAL_ICON, Constants::Reward::STORY_ICON,
    Constants::Reward::VOICE_ICON,         Constants::Reward::MUSIC_ICON,
};

// Small on purpose: the build makes hundreds of them and the client scales what it shows.
constexpr const char* PICTURE_SIZE = "64x64";
constexpr const char* SOUND_SECONDS = "0.1";

const Column* Find(std::string_view table, std::string_view column) {
    for (const Column& known : COLUMNS) {
        if (table == known.table && column == known.column) {
            return &known;
        }
    }
    return nullptr;
}

std::string Line(Kind kind, const std::string& name) {
    switch (kind) {
        case Kind::Picture:
            return "content/main_assets/" + name + "/" + name + ".png " + PICTURE_SIZE;
        case Kind::Music:
            return "content/music_assets/" + name + "/" + name + ".wav " + SOUND_SECONDS;
        case Kind::Voice:
            return "content/voice_assets/" + name + "/" + name + ".wav " + SOUND_SECONDS;
        case Kind::None:
            break;
    }
    return {};
}

struct Refusal : std::exception {
    explicit Refusal(std::string why) : message(std::move(why)) {}
    const char* what() const noexcept override { return message.c_str(); }
    std::string message;
};

// Asset name to its kind, over every text column of the database.
std::map<std::string, Kind> AssetNames(Platform::Sqlite::Database& database) {
    std::map<std::string, Kind> names;
    const auto add = [&names](const std::string& name, Kind kind, const std::string& where) {
        const auto [at, added] = names.emplace(name, kind);
        if (!added && at->second != kind) {
            throw Refusal("\"" + name + "\" (" + where + ") is named as two kinds of asset");
        }
    };
    std::vector<std::pair<std::string, std::string>> textColumns;
    auto columns = database.Prepare(
        "SELECT m.name, p.name, p.type FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p "
        "WHERE m.type = 'table' ORDER BY m.name, p.cid");
    while (columns.Step()) {
        if (columns.GetText(2) == "TEXT") {
            textColumns.emplace_back(columns.GetText(0), columns.GetText(1));
        }
    }
    for (const auto& [table, column] : textColumns) {
        const Column* known = Find(table, column);
        if (!known) {
            throw Refusal("the column " + table + "." + column +
                          " is not known to vrda_content_names: say whether it names an asset");
        }
        if (known->kind == Kind::None) {
            continue;
        }
        // Both names come from the table above, never from the database's text.
        auto values = database.Prepare(std::string("SELECT DISTINCT ") + known->column + " FROM " +
                                       known->table + " WHERE " + known->column + " <> ''");
        while (values.Step()) {
            add(values.GetText(0), known->kind, table + "." + column);
        }
    }
    for (const char* fixed : FIXED_PICTURES) {
        add(fixed, Kind::Picture, "the client's fixed names");
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: vrda_content_names <resource.db> <out names list>\n", stderr);
        return 2;
    }
    try {
        auto database = Platform::Sqlite::Database::Open(argv[1], Platform::Sqlite::OpenMode::ReadOnly);
        const auto names = AssetNames(*database);
        std::ofstream out(std::string(argv[2]) + ".tmp", std::ios::trunc);
        out << "# Made by vrda_content_names from " << argv[1] << ": one package per asset name.\n";
        std::map<Kind, int> counts;
        for (const auto& [name, kind] : names) {
            out << Line(kind, name) << '\n';
            ++counts[kind];
        }
        if (!out.flush()) {
            std::fprintf(stderr, "vrda_content_names: cannot write %s\n", argv[2]);
            return 1;
        }
        out.close();
        if (std::rename((std::string(argv[2]) + ".tmp").c_str(), argv[2]) != 0) {
            std::fprintf(stderr, "vrda_content_names: cannot replace %s\n", argv[2]);
            return 1;
        }
        std::printf("%s: %d pictures, %d musics, %d voices\n", argv[2], counts[Kind::Picture],
                    counts[Kind::Music], counts[Kind::Voice]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vrda_content_names: %s\n", e.what());
        return 1;
    }
}
