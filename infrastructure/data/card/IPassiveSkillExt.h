#pragma once

#include <vector>

#include "domain/card/IPassiveSkill.h"
#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/SkillData.h"
#include "infrastructure/db/resource/CardSkillImage.h"

namespace VRDA::Infrastructure::Data::Card {

struct IPassiveSkillExt {
    // The skill with the large icon of the first image row of its resource code (compared exactly); a
    // skill without such a row raises an invalid-operation error.
    static Shared<SkillData> Convert(const Domain::Card::IPassiveSkill& skill,
                                     const std::vector<DB::Resource::CardSkillImage>& images);
    // The skill with the large icon of the row the caller joined to it; a skill the join found no row
    // for (row null) gets no icon, the empty name.
    static Shared<SkillData> Convert(const Domain::Card::IPassiveSkill& skill,
                                     const DB::Resource::CardSkillImage* image);
    // The effect kind by process pattern, target and direction; the scope is not read.
    static SkillData::Type GetSkillType(const Domain::Card::IPassiveSkill& skill) noexcept;
};

}  // namespace VRDA::Infrastructure::Data::Card
