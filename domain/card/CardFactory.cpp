#include "domain/card/CardFactory.h"

#include <utility>

namespace VRDA::Domain::Card {

class CardFactory::CardImpl final : public ICard {
public:
    CardImpl(CardId id, Fighter::FighterId fighterId, Card::Attribute::IType attribute,
             Card::Rarity::IType rarity, Card::Name name, Level maxLevel,
             std::shared_ptr<const IPassiveSkill> firstPassiveSkill,
             std::shared_ptr<const IPassiveSkill> secondPassiveSkill,
             std::shared_ptr<const Card::SpecialSkill> specialSkill,
             std::vector<EventSpecialEffect> eventSpecialEffects, Card::Category category,
             Card::GachaSerif gachaSerif, Domain::ResourceCode resourceCode)
        : m_id(id),
          m_fighterId(fighterId),
          m_attribute(attribute),
          m_rarity(rarity),
          m_name(std::move(name)),
          m_maxLevel(maxLevel),
          m_firstPassiveSkill(std::move(firstPassiveSkill)),
          m_secondPassiveSkill(std::move(secondPassiveSkill)),
          m_specialSkill(std::move(specialSkill)),
          m_eventSpecialEffects(std::move(eventSpecialEffects)),
          m_category(category),
          m_gachaSerif(std::move(gachaSerif)),
          m_resourceCode(std::move(resourceCode)) {}

    CardId Id() const override { return m_id; }
    Fighter::FighterId FighterId() const override { return m_fighterId; }
    Card::Attribute::IType Attribute() const override { return m_attribute; }
    Card::Rarity::IType Rarity() const override { return m_rarity; }
    const Card::Name& Name() const override { return m_name; }
    Level MaxLevel() const override { return m_maxLevel; }
    const std::shared_ptr<const IPassiveSkill>& FirstPassiveSkill() const override {
        return m_firstPassiveSkill;
    }
    const std::shared_ptr<const IPassiveSkill>& SecondPassiveSkill() const override {
        return m_secondPassiveSkill;
    }
    const std::shared_ptr<const Card::SpecialSkill>& SpecialSkill() const override { return m_specialSkill; }
    const std::vector<EventSpecialEffect>& EventSpecialEffects() const override {
        return m_eventSpecialEffects;
    }
    Card::Category Category() const override { return m_category; }
    const Card::GachaSerif& GachaSerif() const override { return m_gachaSerif; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

private:
    CardId m_id;
    Fighter::FighterId m_fighterId;
    Card::Attribute::IType m_attribute;
    Card::Rarity::IType m_rarity;
    Card::Name m_name;
    Level m_maxLevel;
    std::shared_ptr<const IPassiveSkill> m_firstPassiveSkill;
    std::shared_ptr<const IPassiveSkill> m_secondPassiveSkill;
    std::shared_ptr<const Card::SpecialSkill> m_specialSkill;
    std::vector<EventSpecialEffect> m_eventSpecialEffects;
    Card::Category m_category;
    Card::GachaSerif m_gachaSerif;
    Domain::ResourceCode m_resourceCode;
};

std::shared_ptr<const ICard> CardFactory::Create(CardId id, Fighter::FighterId fighterId,
                                                 Attribute::IType attribute, Rarity::IType rarity,
                                                 Card::Name name, Level maxlevel,
                                                 std::shared_ptr<const IPassiveSkill> passiveSkill1,
                                                 std::shared_ptr<const IPassiveSkill> passiveSkill2,
                                                 std::shared_ptr<const Card::SpecialSkill> specialSkill,
                                                 std::vector<EventSpecialEffect> eventSpecialEffects,
                                                 Card::Category category, Card::GachaSerif gachaSerif,
                                                 Domain::ResourceCode resourceCode) {
    return std::make_shared<const CardImpl>(id, fighterId, attribute, rarity, std::move(name), maxlevel,
                                            std::move(passiveSkill1), std::move(passiveSkill2),
                                            std::move(specialSkill), std::move(eventSpecialEffects), category,
                                            std::move(gachaSerif), std::move(resourceCode));
}

}  // namespace VRDA::Domain::Card
