#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct PassiveSkill;

// Row of m_card_skill. A card's passive-skill slot (1 or 2).
struct CardSkill {
    std::int32_t CardId = 0;
    std::int32_t Num = 1;
    std::int32_t PassiveSkillId = 0;
    std::string ResourceCode;

    // Not stored: filled by the cached queries after reading.
    // The m_passive_skill rows of this slot's skill and slot number, one per awakening stage.
    std::vector<std::shared_ptr<const PassiveSkill>> PassiveSkills;

    static const ::Platform::Sqlite::RowMap<CardSkill>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::CardSkill);
