#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/card/Attribute.h"
#include "domain/card/CardId.h"
#include "domain/card/Category.h"
#include "domain/card/EventSpEffect.h"
#include "domain/card/GachaSerif.h"
#include "domain/card/IPassiveSkill.h"
#include "domain/card/Level.h"
#include "domain/card/Name.h"
#include "domain/card/Rarity.h"
#include "domain/card/SpSkill.h"
#include "domain/fighter/FighterId.h"
#include "domain/presentbox/IPresent.h"

namespace VRDA::Domain::Card {

// A master card: what every copy of a card is, whoever owns it. Built by CardFactory.
class ICard : public IEntity<CardId>, public PresentBox::IPresent {
public:
    virtual Fighter::FighterId FighterId() const = 0;
    virtual Card::Attribute::IType Attribute() const = 0;
    virtual Card::Rarity::IType Rarity() const = 0;
    virtual const Card::Name& Name() const = 0;
    // The level cap before any limit break.
    virtual Level MaxLevel() const = 0;
    virtual const std::shared_ptr<const IPassiveSkill>& FirstPassiveSkill() const = 0;
    virtual const std::shared_ptr<const IPassiveSkill>& SecondPassiveSkill() const = 0;
    virtual const std::shared_ptr<const Card::SpecialSkill>& SpecialSkill() const = 0;
    // One per event that gives the card an effect; may be empty.
    virtual const std::vector<EventSpecialEffect>& EventSpecialEffects() const = 0;
    virtual Card::Category Category() const = 0;
    virtual const Card::GachaSerif& GachaSerif() const = 0;
    virtual const Domain::ResourceCode& ResourceCode() const = 0;

    // Two cards are the same card when their ids are equal.
    bool Equals(const ICard& other) const { return Id() == other.Id(); }
    std::size_t GetHashCode() const { return std::hash<CardId>{}(Id()); }
    friend bool operator==(const ICard& left, const ICard& right) { return left.Equals(right); }
};

}  // namespace VRDA::Domain::Card
