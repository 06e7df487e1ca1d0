#include "domain/album/AlbumCardFactory.h"

#include <utility>

#include "domain/system/Result.h"

namespace VRDA::Domain::Album {

class AlbumCardFactory::AlbumCardImpl final : public IAlbumCard {
public:
    AlbumCardImpl(Card::CardId id, Fighter::FighterId fighterId, Card::Attribute::IType attribute,
                  Card::Rarity::IType rarity, Card::Name name, Card::Level maxLevel,
                  std::shared_ptr<const Card::IPassiveSkill> firstPassiveSkill,
                  std::shared_ptr<const Card::IPassiveSkill> secondPassiveSkill,
                  std::shared_ptr<const Card::SpecialSkill> specialSkill,
                  std::vector<Card::EventSpecialEffect> eventSpecialEffects, Card::Category category,
                  Card::GachaSerif gachaSerif, Domain::ResourceCode resourceCode, Fighter::Name fighterName,
                  bool isNew, bool isPossession, bool isAwakening)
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
          m_resourceCode(std::move(resourceCode)),
          m_fighterName(std::move(fighterName)),
          m_isNew(isNew),
          m_isPossession(isPossession),
          m_isAwakening(isAwakening) {}

    Card::CardId Id() const override { return m_id; }
    Fighter::FighterId FighterId() const override { return m_fighterId; }
    Card::Attribute::IType Attribute() const override { return m_attribute; }
    Card::Rarity::IType Rarity() const override { return m_rarity; }
    const Card::Name& Name() const override { return m_name; }
    Card::Level MaxLevel() const override { return m_maxLevel; }
    const std::shared_ptr<const Card::IPassiveSkill>& FirstPassiveSkill() const override {
        return m_firstPassiveSkill;
    }
    const std::shared_ptr<const Card::IPassiveSkill>& SecondPassiveSkill() const override {
        return m_secondPassiveSkill;
    }
    const std::shared_ptr<const Card::SpecialSkill>& SpecialSkill() const override { return m_specialSkill; }
    const std::vector<Card::EventSpecialEffect>& EventSpecialEffects() const override {
        return m_eventSpecialEffects;
    }
    Card::Category Category() const override { return m_category; }
    const Card::GachaSerif& GachaSerif() const override { return m_gachaSerif; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }
    const Fighter::Name& FighterName() const override { return m_fighterName; }
    bool IsNew() const override { return m_isNew; }
    bool IsPossession() const override { return m_isPossession; }
    bool IsAwakening() const override { return m_isAwakening; }

    System::IResult<std::shared_ptr<const IAlbumCard>> Finish() const override {
        auto finished = std::make_shared<AlbumCardImpl>(*this);
        finished->m_isNew = false;
        return System::Result::Success(std::shared_ptr<const IAlbumCard>(std::move(finished)));
    }

private:
    Card::CardId m_id;
    Fighter::FighterId m_fighterId;
    Card::Attribute::IType m_attribute;
    Card::Rarity::IType m_rarity;
    Card::Name m_name;
    Card::Level m_maxLevel;
    std::shared_ptr<const Card::IPassiveSkill> m_firstPassiveSkill;
    std::shared_ptr<const Card::IPassiveSkill> m_secondPassiveSkill;
    std::shared_ptr<const Card::SpecialSkill> m_specialSkill;
    std::vector<Card::EventSpecialEffect> m_eventSpecialEffects;
    Card::Category m_category;
    Card::GachaSerif m_gachaSerif;
    Domain::ResourceCode m_resourceCode;
    Fighter::Name m_fighterName;
    bool m_isNew;
    bool m_isPossession;
    bool m_isAwakening;
};

std::shared_ptr<const IAlbumCard> AlbumCardFactory::Create(
    Card::CardId id, Fighter::FighterId fighterId, Card::Attribute::IType attribute,
    Card::Rarity::IType rarity, Card::Name name, Card::Level maxLevel,
    std::shared_ptr<const Card::IPassiveSkill> passiveSkill1,
    std::shared_ptr<const Card::IPassiveSkill> passiveSkill2,
    std::shared_ptr<const Card::SpecialSkill> specialSkill,
    std::vector<Card::EventSpecialEffect> eventSpecialEffects, Card::Category category,
    Card::GachaSerif gachaSerif, Domain::ResourceCode resourceCode, Fighter::Name fighterName, bool isNew,
    bool isPossession, bool isAwakening) {
    return std::make_shared<const AlbumCardImpl>(id, fighterId, attribute, rarity, std::move(name), maxLevel,
                                                 std::move(passiveSkill1), std::move(passiveSkill2),
                                                 std::move(specialSkill), std::move(eventSpecialEffects),
                                                 category, std::move(gachaSerif), std::move(resourceCode),
                                                 std::move(fighterName), isNew, isPossession, isAwakening);
}

std::shared_ptr<const IAlbumCard> AlbumCardFactory::Create(const Card::ICard& card, Fighter::Name fighterName,
                                                           bool isNew, bool isPossession, bool isAwakening) {
    return Create(card.Id(), card.FighterId(), card.Attribute(), card.Rarity(), card.Name(), card.MaxLevel(),
                  card.FirstPassiveSkill(), card.SecondPassiveSkill(), card.SpecialSkill(),
                  card.EventSpecialEffects(), card.Category(), card.GachaSerif(), card.ResourceCode(),
                  std::move(fighterName), isNew, isPossession, isAwakening);
}

}  // namespace VRDA::Domain::Album
