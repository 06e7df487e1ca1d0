#pragma once

#include <memory>

#include "domain/card/CardId.h"
#include "domain/card/SpSkillId.h"
#include "domain/card/SpSkillPower.h"
#include "domain/card/SpSkillScope.h"
#include "domain/fight/IFighter.h"
#include "domain/fight/fighter/Yell.h"
#include "domain/mycard/ImageDisplayState.h"

namespace VRDA::Domain::Fight {

class IEnemyFighter;

// One of the player's fighters in a fight: an owned fighter with one of the player's cards.
class IPlayerFighter : public IFighter<IPlayerFighter, IEnemyFighter> {
public:
    virtual Card::SpecialSkillId SpecialSkillId() const = 0;
    virtual Card::SpecialSkillScope SpecialSkillScope() const = 0;
    virtual Card::SpecialSkillPower SpecialSkillPower() const = 0;
    virtual Card::CardId CardId() const = 0;
    virtual MyCard::ImageDisplayState CardImageDisplayStatus() const = 0;
    virtual Fighter::Yell Yell() const = 0;

    // This fighter with these five values replaced.
    virtual std::shared_ptr<const IPlayerFighter> Copy(Domain::Fighter::Attack attack,
                                                       Domain::Fighter::Agility agility,
                                                       Domain::Fighter::HP hp, Fighter::Power power,
                                                       Fighter::Yell yell) const = 0;
};

}  // namespace VRDA::Domain::Fight
