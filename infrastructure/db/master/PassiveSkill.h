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

inline const ::Platform::Sqlite::RowMap<PassiveSkill>& PassiveSkill::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<PassiveSkill> map{
        "m_passive_skill",
        {KeyColumn("passive_skill_id", &PassiveSkill::PassiveSkillId), KeyColumn("num", &PassiveSkill::Num),
         KeyColumn("awakening", &PassiveSkill::Awakening),
         Column("effect_process_pattern", &PassiveSkill::EffectProcessPattern),
         Column("effect_area", &PassiveSkill::EffectArea), Column("target", &PassiveSkill::Target),
         Column("effect_value", &PassiveSkill::EffectValue), Column("skill_level", &PassiveSkill::SkillLevel),
         Column("skill_text", &PassiveSkill::SkillText), Column("is_active", &PassiveSkill::IsActive)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
