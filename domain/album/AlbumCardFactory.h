#pragma once

#include <memory>
#include <vector>

#include "domain/album/IAlbumCard.h"

namespace VRDA::Domain::Album {

class AlbumCardFactory {
public:
    AlbumCardFactory() = delete;

    static std::shared_ptr<const IAlbumCard> Create(
        Card::CardId id, Fighter::FighterId fighterId, Card::Attribute::IType attribute,
        Card::Rarity::IType rarity, Card::Name name, Card::Level maxLevel,
        std::shared_ptr<const Card::IPassiveSkill> passiveSkill1,
        std::shared_ptr<const Card::IPassiveSkill> passiveSkill2,
        std::shared_ptr<const Card::SpecialSkill> specialSkill,
        std::vector<Card::EventSpecialEffect> eventSpecialEffects, Card::Category category,
        Card::GachaSerif gachaSerif, Domain::ResourceCode resourceCode, Fighter::Name fighterName, bool isNew,
        bool isPossession, bool isAwakening);

    // The master card's values with the album's four.
    static std::shared_ptr<const IAlbumCard> Create(const Card::ICard& card, Fighter::Name fighterName,
                                                    bool isNew, bool isPossession, bool isAwakening);

private:
    class AlbumCardImpl;
};

}  // namespace VRDA::Domain::Album
