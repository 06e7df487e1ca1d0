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

inline const ::Platform::Sqlite::RowMap<FighterProfile>& FighterProfile::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FighterProfile> map{
        "m_fighter_profile",
        {KeyColumn("fighter_id", &FighterProfile::FighterId),
         Column("fight_style", &FighterProfile::FightStyle), Column("birthday", &FighterProfile::Birthday),
         Column("height", &FighterProfile::Height), Column("weight", &FighterProfile::Weight),
         Column("blood_type", &FighterProfile::BloodType), Column("birthplace", &FighterProfile::Birthplace),
         Column("hobby", &FighterProfile::Hobby),
         Column("important_things", &FighterProfile::ImportantThings),
         Column("favorite_food", &FighterProfile::FavoriteFood),
         Column("dislikes", &FighterProfile::Dislikes), Column("good_sports", &FighterProfile::GoodSports),
         Column("career", &FighterProfile::Career)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
