/*
 * Unwraps a domain special skill's name and body into a shared const view record, in which the
 * body becomes the description.
 */
#pragma once

#include <memory>

#include "domain/card/SpSkill.h"
#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/SpSkillData.h"

namespace VRDA::Infrastructure::Data::Card {

struct SpecialSkillExt {
    static Shared<SpecialSkillData> Convert(const Domain::Card::SpecialSkill& skill) {
        return std::make_shared<const SpecialSkillData>(skill.Name().Value(), skill.Body().Value());
    }
};

}  // namespace VRDA::Infrastructure::Data::Card
