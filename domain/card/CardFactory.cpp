/*
 * Turns a filled Fields into a read-only card behind the ICard interface. Create moves the fields
 * into a CardImpl, whose getters read straight from that one struct, and callers hold only a
 * shared pointer to const.
 */
#include "domain/card/CardFactory.h"

#include <utility>

namespace VRDA::Domain::Card {

// Getters that return a reference point into this object, so such a reference must not outlive the
// last shared pointer to the card.
class CardFactory::CardImpl final : public ICard {
public:
    explicit CardImpl(Fields fields) : m(std::move(fields)) {}

    CardId Id() const override { return m.id; }
    Fighter::FighterId FighterId() const override { return m.fighterId; }
    Card::Attribute::IType Attribute() const override { return m.attribute; }
    Card::Rarity::IType Rarity() const override { return m.rarity; }
    const Card::Name& Name() const override { return m.name; }
    Level MaxLevel() const override { return m.maxLevel; }
    // Returned just as it was given: a skill left out of the Fields initializer is a null pointer
    // here.
    const std::shared_ptr<const IPassiveSkill>& FirstPassiveSkill() const override { return m.passiveSkill1; }
    const std::shared_ptr<const IPassiveSkill>& SecondPassiveSkill() const override {
        return m.passiveSkill2;
    }
    const std::shared_ptr<const Card::SpecialSkill>& SpecialSkill() const override { return m.specialSkill; }
    const std::vector<EventSpecialEffect>& EventSpecialEffects() const override {
        return m.eventSpecialEffects;
    }
    Card::Category Category() const override { return m.category; }
    const Card::GachaSerif& GachaSerif() const override { return m.gachaSerif; }
    const Domain::ResourceCode& ResourceCode() const override { return m.resourceCode; }

private:
    Fields m;
};

std::shared_ptr<const ICard> CardFactory::Create(Fields fields) {
    return std::make_shared<const CardImpl>(std::move(fields));
}

}  // namespace VRDA::Domain::Card
