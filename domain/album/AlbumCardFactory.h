/*
 * Offers two ways to make an album card: from a complete set of named values, or from a master
 * card plus what the album adds. The second fills a Fields record and passes it to the first, so a
 * new card value needs a member in Fields and a line in that overload. Callers get a shared
 * pointer to a const card.
 */
#pragma once

#include <memory>
#include <vector>

#include "domain/album/IAlbumCard.h"

namespace VRDA::Domain::Album {

class AlbumCardFactory {
public:
    AlbumCardFactory() = delete;

    // What an album card is made of, named at the call: AlbumCardFactory::Create({.id = ..., .fighterId =
    // ...}).
    struct Fields {
        Card::CardId id;
        Fighter::FighterId fighterId;
        Card::Attribute::IType attribute;
        Card::Rarity::IType rarity;
        Card::Name name;
        Card::Level maxLevel;
        // Copying a Fields copies these pointers and not the skills behind them.
        std::shared_ptr<const Card::IPassiveSkill> passiveSkill1;
        std::shared_ptr<const Card::IPassiveSkill> passiveSkill2;
        std::shared_ptr<const Card::SpecialSkill> specialSkill;
        std::vector<Card::EventSpecialEffect> eventSpecialEffects;
        Card::Category category;
        Card::GachaSerif gachaSerif;
        Domain::ResourceCode resourceCode;
        Fighter::Name fighterName;
        // A flag left out of a braced Fields becomes false.
        bool isNew;
        bool isPossession;
        bool isAwakening;
    };

    static std::shared_ptr<const IAlbumCard> Create(Fields fields);

    // The master card's values with the album's four.
    static std::shared_ptr<const IAlbumCard> Create(const Card::ICard& card, Fighter::Name fighterName,
                                                    bool isNew, bool isPossession, bool isAwakening);

private:
    // Private and defined in the source file, so other code cannot name it and has to go through
    // Create.
    class AlbumCardImpl;
};

}  // namespace VRDA::Domain::Album
