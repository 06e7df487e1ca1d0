/*
 * Groups one status record and two skill records behind shared handles. The constructor moves the
 * handles in without checking them, and the getters return them by const reference, so a null
 * passed in comes out as null.
 */
#pragma once

#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fighter/SkillData.h"
#include "infrastructure/data/fighter/StatusData.h"

namespace VRDA::Infrastructure::Data::Fighter {

// The fighter detail panel.
class DetailData final {
public:
    // Both skills have the same type, so only their position tells them apart.
    DetailData(Shared<StatusData> status, Shared<SkillData> skill1, Shared<SkillData> skill2)
        : m_status(std::move(status)), m_skill1(std::move(skill1)), m_skill2(std::move(skill2)) {}

    const Shared<StatusData>& Status() const noexcept { return m_status; }
    const Shared<SkillData>& Skill1() const noexcept { return m_skill1; }
    const Shared<SkillData>& Skill2() const noexcept { return m_skill2; }

private:
    Shared<StatusData> m_status;
    Shared<SkillData> m_skill1;
    Shared<SkillData> m_skill2;
};

}  // namespace VRDA::Infrastructure::Data::Fighter
