/*
 * Computes the list the card grid shows, as a pure function of the full list and a view setting,
 * and collects the distinct values that serve as the starting filter. The input list is not
 * changed, so a new setting can be applied to the full list again. Null records are dropped first,
 * which lets the key functions and later users of the result dereference without a check.
 */
#include "ui/scene/album/alb003/ui/CardAlbumOrder.h"

#include <algorithm>

#include "platform/core/Seq.h"

namespace VRDA::UI::Scene::Album::ALB003::UI {
namespace {

using Infrastructure::Data::Album::CardAlbumData;
using Record = Infrastructure::Data::Shared<CardAlbumData>;

template <class T>
bool Contains(const std::vector<T>& values, T value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Takes the getter as a member pointer, so one loop serves the three fields. Fighter ids 3, 1, 3,
// 2 give 3, 1, 2. The linear search suits short value lists.
template <class Key>
std::vector<Key> Distinct(const CardAlbumList& cards, Key (CardAlbumData::*field)() const noexcept) {
    std::vector<Key> values;
    for (const Record& card : cards) {
        if (card && !Contains(values, ((*card).*field)()))
            values.push_back(((*card).*field)());
    }
    return values;
}

// This and the two keys below need a non-null card; the filter in SortCardAlbum sees to that.
std::int32_t FighterOf(const Record& card) {
    return card->FighterID();
}
std::int32_t RarityOf(const Record& card) {
    return static_cast<std::int32_t>(card->Rarity());
}
std::int32_t IdOf(const Record& card) {
    return card->ID();
}

}  // namespace

// Take cards as fighter/rarity/id: 2/1/7, 1/3/9, 1/3/4 and 1/4/8. The fighter key ascending gives
// ids 8, 4, 9, 7 and descending 7, 8, 4, 9. The rarity key ascending gives 7, 4, 9, 8 and
// descending 8, 4, 9, 7.
CardAlbumList SortCardAlbum(const CardAlbumList& cards, const CardAlbumView& view) {
    // An empty list in the view matches nothing, so a card must be listed in all three; an empty
    // filter means an empty grid and not "no filter".
    const CardAlbumList kept = Platform::Seq::Where(cards, [&view](const Record& card) {
        return card && Contains(view.fighters, card->FighterID()) &&
               Contains(view.rarities, card->Rarity()) && Contains(view.attributes, card->Attribute());
    });
    CardAlbumList ordered;
    if (view.isFighterIdSort) {
        ordered =
            view.isAscendingOrder
                ? Platform::Seq::OrderBy(kept, FighterOf).ThenByDescending(RarityOf).ThenBy(IdOf).Items()
                : Platform::Seq::OrderByDescending(kept, FighterOf)
                      .ThenByDescending(RarityOf)
                      .ThenBy(IdOf)
                      .Items();
    } else {
        ordered =
            view.isAscendingOrder
                ? Platform::Seq::OrderBy(kept, RarityOf).ThenBy(FighterOf).ThenBy(IdOf).Items()
                : Platform::Seq::OrderByDescending(kept, RarityOf).ThenBy(FighterOf).ThenBy(IdOf).Items();
    }
    if (!view.isPossession)
        return ordered;
    return Platform::Seq::Where(ordered, [](const Record& card) { return card->IsPossession(); });
}

std::vector<std::int32_t> DistinctFighterIds(const CardAlbumList& cards) {
    return Distinct(cards, &CardAlbumData::FighterID);
}

std::vector<Infrastructure::Data::Card::CardData::Rarity> DistinctRarities(const CardAlbumList& cards) {
    return Distinct(cards, &CardAlbumData::Rarity);
}

std::vector<Infrastructure::Data::Card::CardData::Attribute> DistinctAttributes(const CardAlbumList& cards) {
    return Distinct(cards, &CardAlbumData::Attribute);
}

}  // namespace VRDA::UI::Scene::Album::ALB003::UI
