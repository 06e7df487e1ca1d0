#pragma once

#include <utility>

#include "domain/fight/fighter/Power.h"
#include "domain/fighter/Ratio.h"
#include "domain/fighter/SkillBody.h"
#include "domain/fighter/SkillEffectArea.h"
#include "domain/fighter/SkillName.h"

namespace VRDA::Domain::Fighter {

// A fighter's skill. Fight fighters carry all five values; owned fighters only show a skill's
// name and description, so theirs has ratio 0, supply 0 and area 0.
class Skill {
public:
    Skill(SkillName name, SkillBody body, Fighter::Ratio ratio, Fight::Fighter::Power supplySp,
          SkillEffectArea skillErea)
        : m_name(std::move(name)),
          m_body(std::move(body)),
          m_ratio(ratio),
          m_supplySp(supplySp),
          m_skillErea(skillErea) {}

    Skill(SkillName name, SkillBody body)
        : Skill(std::move(name), std::move(body), Fighter::Ratio(0), Fight::Fighter::Power(0),
                static_cast<SkillEffectArea>(0)) {}

    const SkillName& Name() const noexcept { return m_name; }
    const SkillBody& Body() const noexcept { return m_body; }
    Fighter::Ratio Ratio() const noexcept { return m_ratio; }
    Fight::Fighter::Power SupplySp() const noexcept { return m_supplySp; }
    SkillEffectArea SkillErea() const noexcept { return m_skillErea; }

private:
    SkillName m_name;
    SkillBody m_body;
    Fighter::Ratio m_ratio;
    Fight::Fighter::Power m_supplySp;
    SkillEffectArea m_skillErea;
};

}  // namespace VRDA::Domain::Fighter
