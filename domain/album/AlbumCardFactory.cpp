/*
 * Builds the album's cards as read-only objects that callers see only through IAlbumCard. Both
 * Create functions end in the same hidden class, which keeps its values in one Fields record and
 * answers the getters from it. A card does not change after it is handed out: Finish makes a
 * second card instead, so a holder that needs the new state has to take the returned one.
 */
#include "domain/album/AlbumCardFactory.h"

#include <utility>

#include "domain/system/Result.h"

namespace VRDA::Domain::Album {

class AlbumCardFactory::AlbumCardImpl final : public IAlbumCard {
public:
    explicit AlbumCardImpl(Fields fields) : m(std::move(fields)) {}

    Card::CardId Id() const override { return m.id; }
    Fighter::FighterId FighterId() const override { return m.fighterId; }
    Card::Attribute::IType Attribute() const override { return m.attribute; }
    Card::Rarity::IType Rarity() const override { return m.rarity; }
    // The getters that return a reference point into this card's own record, so a caller must keep
    // the card alive while using them.
    const Card::Name& Name() const override { return m.name; }
    Card::Level MaxLevel() const override { return m.maxLevel; }
    const std::shared_ptr<const Card::IPassiveSkill>& FirstPassiveSkill() const override {
        return m.passiveSkill1;
    }
    const std::shared_ptr<const Card::IPassiveSkill>& SecondPassiveSkill() const override {
        return m.passiveSkill2;
    }
    const std::shared_ptr<const Card::SpecialSkill>& SpecialSkill() const override { return m.specialSkill; }
    const std::vector<Card::EventSpecialEffect>& EventSpecialEffects() const override {
        return m.eventSpecialEffects;
    }
    Card::Category Category() const override { return m.category; }
    const Card::GachaSerif& GachaSerif() const override { return m.gachaSerif; }
    const Domain::ResourceCode& ResourceCode() const override { return m.resourceCode; }
    const Fighter::Name& FighterName() const override { return m.fighterName; }
    bool IsNew() const override { return m.isNew; }
    bool IsPossession() const override { return m.isPossession; }
    bool IsAwakening() const override { return m.isAwakening; }

    System::IResult<std::shared_ptr<const IAlbumCard>> Finish() const override {
        // Copies the whole record, but the skills are held by shared pointer, so both cards refer
        // to the same skill objects. The copy is made non-const so that its flag can be cleared
        // before it goes out as const.
        auto finished = std::make_shared<AlbumCardImpl>(*this);
        // Only the copy changes: anyone still holding the original goes on reading its old IsNew.
        finished->m.isNew = false;
        return System::Result::Success(std::shared_ptr<const IAlbumCard>(std::move(finished)));
    }

private:
    Fields m;
};

std::shared_ptr<const IAlbumCard> AlbumCardFactory::Create(Fields fields) {
    return std::make_shared<const AlbumCardImpl>(std::move(fields));
}

std::shared_ptr<const IAlbumCard> AlbumCardFactory::Create(const Card::ICard& card, Fighter::Name fighterName,
                                                           bool isNew, bool isPossession, bool isAwakening) {
    // A single braced argument selects the Fields overload. The names must stay in the order in
    // which Fields declares them, or this does not compile. The values are copied out of the
    // master card, which need not outlive the album card.
    return Create({
        .id = card.Id(),
        .fighterId = card.FighterId(),
        .attribute = card.Attribute(),
        .rarity = card.Rarity(),
        .name = card.Name(),
        .maxLevel = card.MaxLevel(),
        .passiveSkill1 = card.FirstPassiveSkill(),
        .passiveSkill2 = card.SecondPassiveSkill(),
        .specialSkill = card.SpecialSkill(),
        .eventSpecialEffects = card.EventSpecialEffects(),
        .category = card.Category(),
        .gachaSerif = card.GachaSerif(),
        .resourceCode = card.ResourceCode(),
        .fighterName = std::move(fighterName),
        .isNew = isNew,
        .isPossession = isPossession,
        .isAwakening = isAwakening,
    });
}

}  // namespace VRDA::Domain::Album
