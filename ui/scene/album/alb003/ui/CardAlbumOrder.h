#pragma once

#include <cstdint>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/album/CardAlbumData.h"
#include "infrastructure/data/card/CardData.h"

namespace VRDA::UI::Scene::Album::ALB003::UI {

using CardAlbumList = Infrastructure::Data::List<Infrastructure::Data::Album::CardAlbumData>;

// Which album cards the grid shows and how they are ordered.
struct CardAlbumView {
    std::vector<Infrastructure::Data::Card::CardData::Attribute> attributes;
    std::vector<std::int32_t> fighters;
    std::vector<Infrastructure::Data::Card::CardData::Rarity> rarities;
    // Fighter key (true) or rarity key (false); the direction turns the key alone.
    bool isFighterIdSort = true;
    bool isAscendingOrder = true;
    bool isPossession = false;
};

// The cards of the listed attributes, fighters and rarities, stably ordered by the key's chain:
// fighter key: fighter id (in the direction), rarity descending, card id ascending; rarity key:
// rarity (in the direction), fighter id ascending, card id ascending. Owned-only drops the cards
// not owned after ordering.
CardAlbumList SortCardAlbum(const CardAlbumList& cards, const CardAlbumView& view);

// The distinct values of a card field, in order of first appearance.
std::vector<std::int32_t> DistinctFighterIds(const CardAlbumList& cards);
std::vector<Infrastructure::Data::Card::CardData::Rarity> DistinctRarities(const CardAlbumList& cards);
std::vector<Infrastructure::Data::Card::CardData::Attribute> DistinctAttributes(const CardAlbumList& cards);

}  // namespace VRDA::UI::Scene::Album::ALB003::UI
