#pragma once

#include <memory>
#include <vector>

#include "domain/mycard/ICard.h"

namespace VRDA::Domain::MyCard {

class MyCardFactory {
public:
    MyCardFactory() = delete;

    // Checks nothing beyond the value types (a cap below the level is accepted). The skills and the
    // effects are shared by every card made from this one, never copied.
    // What an owned card is made of, named at the call: MyCardFactory::Create({.id = ..., .baseCardId =
    // ...}).
    struct Fields {
        MyCard::CardId id;
        Domain::Card::CardId baseCardId;
        Level level;
        Level maxLevel;
        LimitBreakState limitBreakState;
        Awakening::IType awakeningState;
        std::shared_ptr<const Domain::Card::IPassiveSkill> firstPassiveSkill;
        std::shared_ptr<const Domain::Card::IPassiveSkill> secondPassiveSkill;
        std::shared_ptr<const Domain::Card::SpecialSkill> specialSkill;
        std::vector<Domain::Card::EventSpecialEffect> eventSpecialEffects;
        bool isLocked;
        bool isEntry;
        bool isFavorite;
        bool hasSold;
        ImageDisplayState imageDisplayState;
        AcquisitionAt acquisitionAt;
        Domain::ResourceCode resourceCode;
    };

    static std::shared_ptr<const ICard> Create(Fields fields);

private:
    class MyCardImpl;
};

}  // namespace VRDA::Domain::MyCard
