#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct FighterProfile;
struct FighterStatus;

// Row of m_fighter. One playable fighter.
struct Fighter {
    std::int32_t FighterId = 0;
    std::string FirstName;
    std::string FullName;
    std::string RomanName;
    std::string VoiceActor;
    std::string Skill1Name;
    std::string Skill1Description;
    std::string Skill2Name;
    std::string Skill2Description;
    std::int32_t SortNum = 0;
    std::string ResourceCode;

    // Not stored: filled by the cached queries after reading.
    std::shared_ptr<const Master::FighterProfile> FighterProfile;
    // The m_fighter_status rows of this fighter, each with its rank row.
    std::vector<std::shared_ptr<const FighterStatus>> FighterStatuses;

    std::string DisplaySkill1Description() const { return DisplayText(Skill1Description); }
    std::string DisplaySkill2Description() const { return DisplayText(Skill2Description); }

    static const ::Platform::Sqlite::RowMap<Fighter>& Map();
};

inline const ::Platform::Sqlite::RowMap<Fighter>& Fighter::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Fighter> map{
        "m_fighter",
        {KeyColumn("fighter_id", &Fighter::FighterId), Column("first_name", &Fighter::FirstName),
         Column("full_name", &Fighter::FullName), Column("roman_name", &Fighter::RomanName),
         Column("voice_actor", &Fighter::VoiceActor), Column("skill_1_name", &Fighter::Skill1Name),
         Column("skill_1_description", &Fighter::Skill1Description),
         Column("skill_2_name", &Fighter::Skill2Name),
         Column("skill_2_description", &Fighter::Skill2Description), Column("sort_num", &Fighter::SortNum),
         Column("resource_code", &Fighter::ResourceCode)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
