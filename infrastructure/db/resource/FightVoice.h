/*
 * Holds what one fighter says in fights and trainings, with the written line beside those voices
 * that have one. The Message strings keep the text as it was read from the table, and each has a
 * Display method that passes it through Master::DisplayText and returns a new string. Screens that
 * show a line should take it from the Display method, while the plain voice strings are used as
 * they stand.
 */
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

    // The conversion runs again on each call and leaves the stored message unchanged, so code that
    // shows a line repeatedly can keep the result.
    std::string DisplayYellVoice01Message() const { return Master::DisplayText(YellVoice01Message); }
    std::string DisplayYellVoice02Message() const { return Master::DisplayText(YellVoice02Message); }
    std::string DisplayYellVoice03Message() const { return Master::DisplayText(YellVoice03Message); }
    std::string DisplaySpStartVoiceMessage() const { return Master::DisplayText(SpStartVoiceMessage); }
    std::string DisplayFightResultWinMessage() const { return Master::DisplayText(FightResultWinMessage); }
    std::string DisplayFightResultLoseMessage() const { return Master::DisplayText(FightResultLoseMessage); }

    static const ::Platform::Sqlite::RowMap<FightVoice>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::FightVoice);
