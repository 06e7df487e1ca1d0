/*
 * Holds the profile texts of one fighter as stored, and offers display versions of those that may
 * contain written line breaks. The fighter conversion reads both kinds.
 */
#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_fighter_profile. The profile page of a fighter.
struct FighterProfile {
    std::int32_t FighterId = 0;
    std::string FightStyle;
    // Birthday, height, weight and blood type are plain text without a display method, so a
    // backslash-and-n pair in them would be shown literally.
    std::string Birthday;
    std::string Height;
    std::string Weight;
    std::string BloodType;
    std::string Birthplace;
    std::string Hobby;
    std::string ImportantThings;
    std::string FavoriteFood;
    std::string Dislikes;
    std::string GoodSports;
    std::string Career;

    // Each display method converts afresh and returns its own string, leaving the member
    // unchanged. An empty text gives an empty string.
    std::string DisplayFightStyle() const { return DisplayText(FightStyle); }
    std::string DisplayBirthplace() const { return DisplayText(Birthplace); }
    std::string DisplayHobby() const { return DisplayText(Hobby); }
    std::string DisplayImportantThings() const { return DisplayText(ImportantThings); }
    std::string DisplayFavoriteFood() const { return DisplayText(FavoriteFood); }
    std::string DisplayDislikes() const { return DisplayText(Dislikes); }
    std::string DisplayGoodSports() const { return DisplayText(GoodSports); }
    std::string DisplayCareer() const { return DisplayText(Career); }

    static const ::Platform::Sqlite::RowMap<FighterProfile>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::FighterProfile);
