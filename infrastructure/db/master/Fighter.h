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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Fighter);
