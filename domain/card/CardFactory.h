#pragma once

#include <memory>
#include <vector>

#include "domain/card/ICard.h"

namespace VRDA::Domain::Card {

// Builds master cards from the master data. Nothing is checked here: the value types check
// themselves.
class CardFactory {
public:
    CardFactory() = delete;

    // What a master card is made of, named at the call: CardFactory::Create({.id = ..., .fighterId = ...}).
    struct Fields {
        CardId id;
        Fighter::FighterId fighterId;
        Attribute::IType attribute;
        Rarity::IType rarity;
        Card::Name name;
        Level maxLevel;
        std::shared_ptr<const IPassiveSkill> passiveSkill1;
        std::shared_ptr<const IPassiveSkill> passiveSkill2;
        std::shared_ptr<const Card::SpecialSkill> specialSkill;
        std::vector<EventSpecialEffect> eventSpecialEffects;
        Card::Category category;
        Card::GachaSerif gachaSerif;
        Domain::ResourceCode resourceCode;
    };

    static std::shared_ptr<const ICard> Create(Fields fields);

private:
    class CardImpl;
};

}  // namespace VRDA::Domain::Card
