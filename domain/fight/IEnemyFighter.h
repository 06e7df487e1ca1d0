/*
 * Gives the enemy side its view of the shared fighter interface. By naming itself as the fighter
 * and IPlayerFighter as the opponent, it makes the inherited attacks take player fighters and
 * answer an enemy copy.
 */
#pragma once

#include <memory>

#include "domain/card/Attribute.h"
#include "domain/card/SpSkillId.h"
#include "domain/card/SpSkillPower.h"
#include "domain/card/SpSkillScope.h"
#include "domain/fight/EnemyCharacterType.h"
#include "domain/fight/IFighter.h"

namespace VRDA::Domain::Fight {

// A declaration is enough, since the template only handles opponents through pointers;
// IPlayerFighter.h declares this side the same way, so neither header includes the other.
class IPlayerFighter;

// One of the enemy's fighters in a fight.
class IEnemyFighter : public IFighter<IEnemyFighter, IPlayerFighter> {
public:
    virtual Card::SpecialSkillId SpecialSkillId() const = 0;
    virtual Card::SpecialSkillScope SpecialSkillScope() const = 0;
    virtual Card::SpecialSkillPower SpecialSkillPower() const = 0;
    virtual Fight::EnemyCharacterType EnemyCharacterType() const = 0;
    virtual Card::Attribute::IType Attribute() const = 0;

    // This fighter with these four values replaced.
    virtual std::shared_ptr<const IEnemyFighter> Copy(Domain::Fighter::Attack attack,
                                                      Domain::Fighter::Agility agility,
                                                      Domain::Fighter::HP hp, Fighter::Power power) const = 0;
};

}  // namespace VRDA::Domain::Fight
