#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_passive_skill. A passive skill of one slot at one awakening stage.
struct PassiveSkill {
    std::int32_t PassiveSkillId = 0;
    std::int32_t Num = 1;
    std::int32_t Awakening = 0;
    std::int32_t EffectProcessPattern = 1;
    std::int32_t EffectArea = 1;
    std::int32_t Target = 1;
    std::int32_t EffectValue = 0;
    std::int32_t SkillLevel = 0;
    std::string SkillText;
    std::int32_t IsActive = 0;

    std::string DisplaySkillText() const { return DisplayText(SkillText); }

    static const ::Platform::Sqlite::RowMap<PassiveSkill>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::PassiveSkill);
