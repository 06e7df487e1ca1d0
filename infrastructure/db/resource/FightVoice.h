#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_fight_voice. A fighter's voices and lines in fights and trainings.
struct FightVoice {
    std::int32_t CharacterId = 0;
    std::string AttackVoice01;
    std::string AttackVoice02;
    std::string DamageVoice;
    std::string DownVoice;
    std::string YellVoice01;
    std::string YellVoice01Message;
    std::string YellVoice02;
    std::string YellVoice02Message;
    std::string YellVoice03;
    std::string YellVoice03Message;
    std::string SpStartVoice;
    std::string SpStartVoiceMessage;
    std::string SpVoice01;
    std::string SpVoice02;
    std::string MaxspStartVoice;
    std::string MaxspVoice01;
    std::string MaxspVoice02;
    std::string MaxspVoice03;
    std::string FightResultWin;
    std::string FightResultWinMessage;
    std::string FightResultLose;
    std::string FightResultLoseMessage;
    std::string RankUpVoice;

    std::string DisplayYellVoice01Message() const { return Master::DisplayText(YellVoice01Message); }
    std::string DisplayYellVoice02Message() const { return Master::DisplayText(YellVoice02Message); }
    std::string DisplayYellVoice03Message() const { return Master::DisplayText(YellVoice03Message); }
    std::string DisplaySpStartVoiceMessage() const { return Master::DisplayText(SpStartVoiceMessage); }
    std::string DisplayFightResultWinMessage() const { return Master::DisplayText(FightResultWinMessage); }
    std::string DisplayFightResultLoseMessage() const { return Master::DisplayText(FightResultLoseMessage); }

    static const ::Platform::Sqlite::RowMap<FightVoice>& Map();
};

inline const ::Platform::Sqlite::RowMap<FightVoice>& FightVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FightVoice> map{
        "m_fight_voice",
        {KeyColumn("character_id", &FightVoice::CharacterId),
         Column("attack_voice_01", &FightVoice::AttackVoice01),
         Column("attack_voice_02", &FightVoice::AttackVoice02),
         Column("damage_voice", &FightVoice::DamageVoice),
         Column("down_voice", &FightVoice::DownVoice),
         Column("yell_voice_01", &FightVoice::YellVoice01),
         Column("yell_voice_01_message", &FightVoice::YellVoice01Message),
         Column("yell_voice_02", &FightVoice::YellVoice02),
         Column("yell_voice_02_message", &FightVoice::YellVoice02Message),
         Column("yell_voice_03", &FightVoice::YellVoice03),
         Column("yell_voice_03_message", &FightVoice::YellVoice03Message),
         Column("sp_start_voice", &FightVoice::SpStartVoice),
         Column("sp_start_voice_message", &FightVoice::SpStartVoiceMessage),
         Column("sp_voice_01", &FightVoice::SpVoice01),
         Column("sp_voice_02", &FightVoice::SpVoice02),
         Column("maxsp_start_voice", &FightVoice::MaxspStartVoice),
         Column("maxsp_voice_01", &FightVoice::MaxspVoice01),
         Column("maxsp_voice_02", &FightVoice::MaxspVoice02),
         Column("maxsp_voice_03", &FightVoice::MaxspVoice03),
         Column("fight_result_win", &FightVoice::FightResultWin),
         Column("fight_result_win_message", &FightVoice::FightResultWinMessage),
         Column("fight_result_lose", &FightVoice::FightResultLose),
         Column("fight_result_lose_message", &FightVoice::FightResultLoseMessage),
         Column("rank_up_voice", &FightVoice::RankUpVoice)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
