#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/card/CardId.h"
#include "domain/card/EventSpEffect.h"
#include "domain/card/IPassiveSkill.h"
#include "domain/card/SpSkill.h"
#include "domain/mycard/AcquisitionAt.h"
#include "domain/mycard/Awakening.h"
#include "domain/mycard/CardId.h"
#include "domain/mycard/ImageDisplayState.h"
#include "domain/mycard/Level.h"
#include "domain/mycard/LimitBreakState.h"
#include "domain/system/IResult.h"

namespace VRDA::Domain::MyCard {

// One copy of a master card in the player's collection. It never changes: every operation answers
// a new card (or, where nothing changes, this very card) inside a result.
class ICard : public IEntity<MyCard::CardId> {
public:
    // The master card this card is a copy of.
    virtual Domain::Card::CardId CardId() const = 0;
    virtual MyCard::Level Level() const = 0;
    // The level cap at the current limit-break state.
    virtual MyCard::Level MaxLevel() const = 0;
    virtual LimitBreakState LimitBreakStatus() const = 0;
    virtual Awakening::IType AwakeningStatus() const = 0;
    // The master card's passive skills at the card's awakening stage.
    virtual const std::shared_ptr<const Domain::Card::IPassiveSkill>& FirstPassiveSkill() const = 0;
    virtual const std::shared_ptr<const Domain::Card::IPassiveSkill>& SecondPassiveSkill() const = 0;
    // The master card's special skill, its power taken for the card's level.
    virtual const std::shared_ptr<const Domain::Card::SpecialSkill>& SpecialSkill() const = 0;
    // The effects of the events running now that apply to the card at its awakening stage.
    virtual const std::vector<Domain::Card::EventSpecialEffect>& EventSpecialEffects() const = 0;
    virtual bool IsLocked() const = 0;
    // Set in one of the fight teams.
    virtual bool IsEntry() const = 0;
    // Set in a favorite team.
    virtual bool IsFavorite() const = 0;
    virtual bool HasSold() const = 0;
    // True when there is at least one event special effect.
    virtual bool HasSpecialEffect() const = 0;
    virtual ImageDisplayState ImageDisplayStatus() const = 0;
    virtual MyCard::AcquisitionAt AcquisitionAt() const = 0;
    // The master card's resource code (pictures).
    virtual const Domain::ResourceCode& ResourceCode() const = 0;

    // The card at the target level; a target below the level or above the cap fails with 31001004.
    // The cap, the skills and the special skill's power are what the server reports afterwards.
    virtual System::IResult<std::shared_ptr<const ICard>> Strengthen(MyCard::Level level) const = 0;
    // The card one awakening stage higher; at Third it fails with 31001008.
    virtual System::IResult<std::shared_ptr<const ICard>> Awake() const = 0;
    // The card in the next limit-break state with its old cap; at Second it fails with 30001012.
    virtual System::IResult<std::shared_ptr<const ICard>> LimitBreak() const = 0;
    // Always a success: a locked copy, or this very card when it is locked already.
    virtual System::IResult<std::shared_ptr<const ICard>> Lock() const = 0;
    // Always a success: an unlocked copy, or this very card when it is not locked.
    virtual System::IResult<std::shared_ptr<const ICard>> Unlock() const = 0;

    // Owned cards are the same card when their ids are equal, whatever else they hold.
    std::size_t GetHashCode() const { return std::hash<MyCard::CardId>{}(Id()); }
    friend bool operator==(const ICard& left, const ICard& right) { return left.Id() == right.Id(); }
};

}  // namespace VRDA::Domain::MyCard
