#pragma once

#include <initializer_list>
#include <string>

// Resource rows for fights of the fight fixture sets (player fighters 1, 2, 3 with cards card_0101,
// card_0201, card_0301; enemies 1 main, 2 sub, 3 mob; fight battle_1001). Every name is made from
// its column and the character, so a test can tell where a field came from: the picture of
// character 2 for the enemy side with face 3 is "header_2_t2_f3".
namespace VRDA::Tests::Support::Api::FightResourceRows {

inline std::string Picture(int id, int target, int face) {
    const std::string key = std::to_string(id) + "_t" + std::to_string(target);
    return "INSERT INTO m_fight_fighter_image (character_id, target, face_id, fight_vs, fight_header, "
           "fight_sp, "
           "fight_ssp) VALUES (" +
           std::to_string(id) + ", " + std::to_string(target) + ", " + std::to_string(face) + ", 'vs_" + key +
           "', 'header_" + key + "_f" + std::to_string(face) + "', 'sp_" + key + "', 'ssp_" + key + "');\n";
}

inline std::string Voice(int id) {
    const std::string k = std::to_string(id);
    return "INSERT INTO m_fight_voice (character_id, attack_voice_01, attack_voice_02, damage_voice, "
           "down_voice, "
           "yell_voice_01, yell_voice_01_message, yell_voice_02, yell_voice_02_message, yell_voice_03, "
           "yell_voice_03_message, sp_start_voice, sp_voice_01, sp_voice_02, maxsp_start_voice, "
           "maxsp_voice_01, "
           "maxsp_voice_02, maxsp_voice_03, fight_result_win, fight_result_win_message, fight_result_lose, "
           "fight_result_lose_message, rank_up_voice) VALUES (" +
           k + ", 'atk1_" + k + "', 'atk2_" + k + "', 'damage_" + k + "', 'down_" + k + "', 'yell1_" + k +
           "', 'line one\\nof " + k + "', 'yell2_" + k + "', 'line two', 'yell3_" + k +
           "', 'line three', 'spstart_" + k + "', 'sp1_" + k + "', 'sp2_" + k + "', 'maxstart_" + k +
           "', 'max1_" + k + "', 'max2_" + k + "', 'max3_" + k + "', 'win_" + k + "', 'won\\nit', 'lose_" +
           k + "', 'lost it', 'rankup_" + k + "');\n";
}

inline std::string Spine(int id) {
    const std::string k = std::to_string(id);
    return "INSERT INTO m_character_spine (character_id, character_spine_1, character_spine_2, "
           "animation_nomal_1, "
           "animation_nomal_2, effect_spine_sp_1, effect_spine_sp_2, effect_spine_ssp_1, effect_spine_ssp_2, "
           "effect_spine_ssp_3, ssp_skill_name_1, ssp_skill_name_2, ssp_skill_name_3) VALUES (" +
           k + ", 'spine1_" + k + "', 'spine2_" + k + "', 'anim1_" + k + "', 'anim2_" + k + "', 'effsp1_" +
           k + "', 'effsp2_" + k + "', 'effssp1_" + k + "', 'effssp2_" + k + "', 'effssp3_" + k +
           "', 'sspname1_" + k + "', 'sspname2_" + k + "', 'sspname3_" + k + "');\n";
}

inline std::string SkillText(int id, int target) {
    const std::string k = std::to_string(id) + "_t" + std::to_string(target);
    return "INSERT INTO m_character_skill_text_image (character_id, target, skill_1, skill_2) VALUES (" +
           std::to_string(id) + ", " + std::to_string(target) + ", 'skill1_" + k + "', 'skill2_" + k +
           "');\n";
}

inline std::string Talk(int speaker, int opponent) {
    const std::string k = std::to_string(speaker) + "_" + std::to_string(opponent);
    return "INSERT INTO m_fight_talk_voice (character_id, opponent_character_id, voice, voice_message) "
           "VALUES (" +
           std::to_string(speaker) + ", " + std::to_string(opponent) + ", 'talk_" + k + "', 'says\\n" + k +
           "');\n";
}

// Every row a start of fight 1001 with the default teams reads: all faces of both sides, voices,
// skeletons and skill texts of characters 1 to 3, the cards' pictures and skill icons, the leaders'
// exchange (1 against 3), the fight's music and background, and the leader card's own music.
inline std::string FightStart() {
    std::string sql;
    for (int id : {1, 2, 3}) {
        for (int target : {1, 2}) {
            for (int face : {1, 2, 3, 4}) {
                sql += Picture(id, target, face);
            }
            sql += SkillText(id, target);
        }
        sql += Voice(id) + Spine(id);
    }
    sql += Talk(1, 3) + Talk(3, 1);
    for (const char* card : {"card_0101", "card_0201", "card_0301"}) {
        sql += std::string(
                   "INSERT INTO m_card_thumbnail_image (resource_code, awakening, thumbnail, icon, "
                   "transparent_image) VALUES ('") +
               card + "', 0, 'thumb_" + card + "', 'icon_" + card + "', 'cut_" + card + "'), ('" + card +
               "', 1, 'thumb_" + card + "_a', 'icon_" + card + "_a', 'cut_" + card + "_a');\n";
    }
    for (const char* skill : {"passive_atk", "passive_hp", "passive_agi", "passive_def", "passive_none"}) {
        sql +=
            std::string("INSERT INTO m_card_skill_image (resource_code, icon_large, icon_small) VALUES ('") +
            skill + "', 'large_" + skill + "', 'small_" + skill + "');\n";
    }
    sql += "INSERT INTO m_battle_bgm (resource_code, music) VALUES ('battle_1001', 'bgm_fight');\n";
    sql += "INSERT INTO m_battle_card_bgm (resource_code, music) VALUES ('card_0101', 'bgm_card');\n";
    sql +=
        "INSERT INTO m_battle_image (resource_code, battle_back_ground) VALUES ('battle_1001', 'bg_1001');\n";
    return sql;
}

}  // namespace VRDA::Tests::Support::Api::FightResourceRows
