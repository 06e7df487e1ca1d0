#pragma once

#include <vector>

#include "domain/ResourceCode.h"
#include "domain/card/BuffEffectInfo.h"
#include "domain/card/passiveskill/Body.h"
#include "domain/card/passiveskill/EffectValue.h"
#include "domain/card/passiveskill/Level.h"
#include "domain/card/passiveskill/ProcessPattern.h"
#include "domain/card/passiveskill/Scope.h"
#include "domain/card/passiveskill/Target.h"
#include "domain/fight/Position.h"

namespace VRDA::Domain::Card {

// One of a card's two passive skills: the buff the card gives its team, or its opponents, in a
// fight. Built by PassiveSkill::Create.
class IPassiveSkill {
public:
    virtual ~IPassiveSkill() = default;

    virtual PassiveSkill::Level Level() const = 0;
    virtual const PassiveSkill::Body& Body() const = 0;
    virtual PassiveSkill::EffectValue EffectValue() const = 0;
    virtual PassiveSkill::Target Target() const = 0;
    virtual PassiveSkill::Scope Scope() const = 0;
    virtual PassiveSkill::ProcessPattern ProcessPattern() const = 0;
    virtual bool IsActive() const = 0;
    virtual const Domain::ResourceCode& ResourceCode() const = 0;

    // The skill's buff aimed at the given slots: the effect value in the one rate the process
    // pattern names (the defence rate takes it negated), every other rate 0, and the skill's
    // icon. Which slots, and whether an inactive skill counts, is the caller's choice: target,
    // scope and the active flag are not looked at. An unknown process pattern raises an
    // invalid-operation error.
    virtual BuffEffectInfo CalculateBuffs(std::vector<Fight::Position::IType> targets) const = 0;
};

}  // namespace VRDA::Domain::Card
