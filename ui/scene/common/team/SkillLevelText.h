#pragma once

#include <string>

#include "infrastructure/data/card/SkillData.h"
#include "ui/common/utility/StringUtility.h"

namespace VRDA::UI::Scene::Common::Team {

// A card skill's level as the team screens write it: "Lv." and the level while the skill is active, else "-".
inline std::string SkillLevelText(const Infrastructure::Data::Card::SkillData* skill) {
    if (skill == nullptr || !skill->IsActive()) {
        return "-";
    }
    return "Lv." + Utility::StringUtility::ConvertNumToCommaSeparatedNum(skill->Level());
}

}  // namespace VRDA::UI::Scene::Common::Team
