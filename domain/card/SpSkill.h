/*
 * Bundles the id, name, description, scope and power of a special skill into one value without
 * setters. The constructor only stores its parts; a limit such as the id's 1 to 3 belongs to the
 * part's own type.
 */
#pragma once

#include <utility>

#include "domain/card/SpSkillBody.h"
#include "domain/card/SpSkillId.h"
#include "domain/card/SpSkillName.h"
#include "domain/card/SpSkillPower.h"
#include "domain/card/SpSkillScope.h"

namespace VRDA::Domain::Card {

// A card's special skill, used when its fighter's gauge is full.
class SpecialSkill {
public:
    SpecialSkill(SpecialSkillId id, SpecialSkillName name, SpecialSkillBody body, SpecialSkillScope scope,
                 SpecialSkillPower power)
        : m_id(id), m_name(std::move(name)), m_body(std::move(body)), m_scope(scope), m_power(power) {}

    SpecialSkillId Id() const noexcept { return m_id; }
    const SpecialSkillName& Name() const noexcept { return m_name; }
    const SpecialSkillBody& Body() const noexcept { return m_body; }
    SpecialSkillScope Scope() const noexcept { return m_scope; }
    // The power holds two forms of the strength: an effect value of 1345 gives a whole value of
    // 134 and a Percent of 134.5.
    SpecialSkillPower Power() const noexcept { return m_power; }

private:
    SpecialSkillId m_id;
    SpecialSkillName m_name;
    SpecialSkillBody m_body;
    SpecialSkillScope m_scope;
    SpecialSkillPower m_power;
};

}  // namespace VRDA::Domain::Card
