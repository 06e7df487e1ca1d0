/*
 * Decides which cards the list shows, in what order, and which of them may be sold or selected.
 * The list steps work on positions into one card list rather than on copies: Every or Filter makes
 * the positions, Sort and SellableFirst reorder them, and Pick turns them back into cards.
 * Positions therefore mean something only together with the list they were made from.
 * FighterCounts tallies the cards of each fighter once, so that the sell checks need not scan the
 * list for every card. Card records are read without a null check, so the lists must not hold null
 * entries.
 */
#include "ui/scene/card/car001/CardListRules.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "platform/core/Seq.h"

namespace VRDA::UI::Scene::Card::CAR001 {
namespace {

using CardData = CardListRules::CardData;
using CardRecord = CardListRules::CardRecord;
using SortType = CardListRules::SortType;
using OrderType = CardListRules::OrderType;

// The numeric value of each key is used as an index into the values array in KeyOf, so a key added
// or moved here has to be moved there too.
enum class Key { Rarity, Fighter, Id, Level, Effect, Time };
// Up and Down are fixed; Chosen follows the player's order.
enum class Way { Up, Down, Chosen };

struct Link {
    Key key;
    Way way;
};
using Chain = std::array<Link, 6>;

// Each chain names all six keys once, so two cards tie only when every one of these values is
// equal.
struct SortChain {
    SortType type;
    Chain chain;
};

// The fighter stays ascending and the master card descending whatever the order.
constexpr SortChain CHAINS[] = {
    {SortType::Rare,
     {{{Key::Rarity, Way::Chosen},
       {Key::Fighter, Way::Up},
       {Key::Id, Way::Down},
       {Key::Level, Way::Chosen},
       {Key::Effect, Way::Chosen},
       {Key::Time, Way::Chosen}}}},
    {SortType::Lv,
     {{{Key::Level, Way::Chosen},
       {Key::Rarity, Way::Chosen},
       {Key::Fighter, Way::Up},
       {Key::Id, Way::Down},
       {Key::Effect, Way::Chosen},
       {Key::Time, Way::Chosen}}}},
    {SortType::Effect,
     {{{Key::Effect, Way::Chosen},
       {Key::Fighter, Way::Up},
       {Key::Id, Way::Down},
       {Key::Rarity, Way::Chosen},
       {Key::Level, Way::Chosen},
       {Key::Time, Way::Chosen}}}},
    {SortType::Obtain,
     {{{Key::Time, Way::Chosen},
       {Key::Rarity, Way::Chosen},
       {Key::Fighter, Way::Up},
       {Key::Id, Way::Down},
       {Key::Level, Way::Chosen},
       {Key::Effect, Way::Chosen}}}},
};

// A chain read for one order: which of a card's values each part of the key takes, and its sign.
struct KeyPlan {
    std::array<std::size_t, 6> value{};
    std::array<std::int64_t, 6> sign{};
};

// For SortType::Lv in descending order, value becomes 3, 0, 1, 2, 4, 5 and sign becomes -1, -1, 1,
// -1, -1, -1: level and rarity run down, the fighter runs up, and the rest run down.
KeyPlan PlanOf(const Chain& chain, bool descending) {
    KeyPlan plan;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const bool down = chain[i].way == Way::Down || (chain[i].way == Way::Chosen && descending);
        plan.value[i] = static_cast<std::size_t>(chain[i].key);
        plan.sign[i] = down ? -1 : 1;
    }
    return plan;
}

// One composite key, each part negated where it runs downwards: one stable pass sorts the chain.
std::array<std::int64_t, 6> KeyOf(const CardData& card, const KeyPlan& plan) {
    // In the order of Key.
    const std::array<std::int64_t, 6> values{static_cast<std::int64_t>(card.RarityType()),
                                             card.FighterID(),
                                             card.ID(),
                                             card.Level(),
                                             card.EffectValue(),
                                             card.TimeStamp().Ticks()};
    std::array<std::int64_t, 6> key{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        // Negating turns a descending part into an ascending one: levels 50 and 40 become -50 and
        // -40, so the level 50 card comes first. The values are widened to 64 bits beforehand, so
        // negating a 32-bit value cannot overflow.
        key[i] = plan.sign[i] * values[plan.value[i]];
    }
    return key;
}

// Any one of the three marks is enough to keep a card out of selling and out of the batch
// selection.
bool Protected(const CardData& card) {
    return card.IsLock() || card.IsEntry() || card.IsFavorite();
}

std::size_t CardsOfFighter(const CardListRules::CardList& cards, std::int32_t fighterId) {
    return static_cast<std::size_t>(
        std::count_if(cards.begin(), cards.end(),
                      [fighterId](const CardRecord& c) { return c->FighterID() == fighterId; }));
}

std::size_t UnselectedOf(const CardListRules::CardList& cards, std::int32_t fighterId,
                         const CardListRules::Selection& selection) {
    return static_cast<std::size_t>(std::count_if(cards.begin(), cards.end(), [&](const CardRecord& c) {
        return c->FighterID() == fighterId && !CardListRules::IsSelected(selection, c->UID());
    }));
}

template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Gives each distinct fighter a slot in a sorted id list and remembers the slot of every card
// position. Cards of fighters 7, 3, 7 give ids 3, 7, slots 1, 0, 1 and counts 1, 2.
CardListRules::FighterCounts::FighterCounts(const CardList& cards) {
    auto fighters = std::make_shared<Fighters>();
    fighters->ids.reserve(cards.size());
    for (const CardRecord& card : cards) {
        fighters->ids.push_back(card->FighterID());
    }
    std::sort(fighters->ids.begin(), fighters->ids.end());
    fighters->ids.erase(std::unique(fighters->ids.begin(), fighters->ids.end()), fighters->ids.end());
    fighters->slotOf.reserve(cards.size());
    m_counts.assign(fighters->ids.size(), 0);
    for (const CardRecord& card : cards) {
        // The search always hits, because the ids were collected from these same cards.
        const auto slot = static_cast<std::uint32_t>(
            std::lower_bound(fighters->ids.begin(), fighters->ids.end(), card->FighterID()) -
            fighters->ids.begin());
        fighters->slotOf.push_back(slot);
        ++m_counts[slot];
    }
    m_fighters = std::move(fighters);
}

// Recounts a subset without sorting again, by sharing the fighter table. A fighter with no card
// among the positions keeps its slot with a count of 0. The positions must belong to the list this
// object was built from, as they index slotOf unchecked.
CardListRules::FighterCounts CardListRules::FighterCounts::Over(const Positions& positions) const {
    FighterCounts counted;
    counted.m_fighters = m_fighters;
    counted.m_counts.assign(m_counts.size(), 0);
    for (const std::uint32_t position : positions) {
        ++counted.m_counts[m_fighters->slotOf[position]];
    }
    return counted;
}

std::size_t CardListRules::FighterCounts::Of(std::int32_t fighterId) const {
    if (!m_fighters) {
        return 0;
    }
    const auto& ids = m_fighters->ids;
    const auto found = std::lower_bound(ids.begin(), ids.end(), fighterId);
    // lower_bound stops at the first id that is not smaller, which may be another fighter's, hence
    // the comparison before the count is read.
    return found != ids.end() && *found == fighterId ? m_counts[static_cast<std::size_t>(found - ids.begin())]
                                                     : 0;
}

CardListRules::Positions CardListRules::Every(const CardList& cards) {
    Positions positions(cards.size());
    std::iota(positions.begin(), positions.end(), std::uint32_t{0});
    return positions;
}

// The result follows the order of the positions, so a sorted or partitioned sequence carries over
// to the cards.
CardListRules::CardList CardListRules::Pick(const CardList& cards, const Positions& positions) {
    CardList picked;
    picked.reserve(positions.size());
    for (const std::uint32_t position : positions) {
        picked.push_back(cards[position]);
    }
    return picked;
}

// A card has to pass all three lists. An empty list matches nothing, so leaving one empty hides
// every card rather than lifting that condition.
CardListRules::Positions CardListRules::Filter(const CardList& owned, const Common::CardFilterData& filter) {
    // The fighter list holds every fighter the player owns unless narrowed: searched sorted, it costs
    // each card a few comparisons however many fighters there are.
    std::vector<std::int32_t> fighters = filter.FighterIDList();
    std::sort(fighters.begin(), fighters.end());
    Positions shown;
    shown.reserve(owned.size());
    for (std::uint32_t position = 0; position < owned.size(); ++position) {
        const CardData& card = *owned[position];
        if (Holds(filter.AttributeList(), card.AttributeType()) &&
            std::binary_search(fighters.begin(), fighters.end(), card.FighterID()) &&
            Holds(filter.RarityList(), card.RarityType())) {
            shown.push_back(position);
        }
    }
    return shown;
}

CardListRules::Positions CardListRules::Sort(const CardList& cards, Positions shown, SortType sortType,
                                             OrderType order) {
    for (const SortChain& entry : CHAINS) {
        if (entry.type != sortType) {
            continue;
        }
        // The ordering reads each card's composite key once and compares those, not the cards.
        const KeyPlan plan = PlanOf(entry.chain, order == OrderType::DESCENDING);
        return Platform::Seq::OrderBy(
                   shown, [&cards, &plan](std::uint32_t position) { return KeyOf(*cards[position], plan); })
            .Items();
    }
    // A sort type without a chain leaves the positions in the order they came in.
    return shown;
}

// Moves protected cards and a fighter's only card behind the others. The partition is stable, so
// both groups keep the order they had, and this has to run after Sort, which would mix them again.
CardListRules::Positions CardListRules::SellableFirst(const CardList& cards, Positions shown,
                                                      const FighterCounts& counts) {
    std::stable_partition(shown.begin(), shown.end(), [&cards, &counts](std::uint32_t position) {
        return !Protected(*cards[position]) && counts.AtPosition(position) != 1;
    });
    return shown;
}

// The test is for exactly one card, so a fighter with no card in the list passes as well.
bool CardListRules::IsSellCard(const CardData& card, const CardList& owned) {
    return !Protected(card) && CardsOfFighter(owned, card.FighterID()) != 1;
}

bool CardListRules::IsSellSortCard(const CardData& card, const CardList& shown) {
    return !Protected(card) && CardsOfFighter(shown, card.FighterID()) != 1;
}

bool CardListRules::IsSellCard(const CardData& card, const FighterCounts& owned) {
    return !Protected(card) && owned.Of(card.FighterID()) != 1;
}

// The same test as for selling; the difference lies in the counts handed in, which here cover the
// shown cards.
bool CardListRules::IsSellSortCard(const CardData& card, const FighterCounts& shown) {
    return IsSellCard(card, shown);
}

// True when exactly one card of the fighter is still unselected, whether or not that is the card
// passed in. With three cards, selecting two makes it true, and selecting all three makes it false
// again.
bool CardListRules::IsLastCard(const CardData& card, const CardList& shown, const Selection& selection) {
    return UnselectedOf(shown, card.FighterID(), selection) == 1;
}

// Gives the same answer as the list version when the groups come from the same shown cards, but
// scans only this fighter's group.
bool CardListRules::IsLastCard(const CardData& card, const FighterCards& byFighter,
                               const Selection& selection) {
    const auto found = byFighter.find(card.FighterID());
    return found != byFighter.end() && UnselectedOf(found->second, card.FighterID(), selection) == 1;
}

CardListRules::FighterCards CardListRules::GroupByFighter(const CardList& shown) {
    FighterCards groups;
    for (const CardRecord& card : shown) {
        groups[card->FighterID()].push_back(card);
    }
    return groups;
}

// Only untouched low-rarity cards qualify: a single level, limit break or awakening rules a card
// out. Being a fighter's only card is not considered here.
bool CardListRules::IsBatchSelect(const CardData& card) {
    const bool common = card.RarityType() == CardData::Rarity::N || card.RarityType() == CardData::Rarity::R;
    return !Protected(card) && common && card.Level() == 1 && card.LimitBreakCount() == 0 && !card.IsAwaken();
}

// Rarity goes before age: N cards from ticks 30 and 10 and an R card from tick 5 come out as N 10,
// N 30, R 5.
CardListRules::CardList CardListRules::BatchCandidates(const CardList& shown) {
    CardList candidates;
    for (const CardData::Rarity rarity : {CardData::Rarity::N, CardData::Rarity::R}) {
        CardList ofRarity;
        for (const CardRecord& card : shown) {
            if (IsBatchSelect(*card) && card->RarityType() == rarity) {
                ofRarity.push_back(card);
            }
        }
        const CardList oldestFirst = Platform::Seq::OrderBy(ofRarity, [](const CardRecord& card) {
                                         return card->TimeStamp().Ticks();
                                     }).Items();
        candidates.insert(candidates.end(), oldestFirst.begin(), oldestFirst.end());
    }
    return candidates;
}

// Cards are matched by UID, so two cards with the same ID are selected separately.
bool CardListRules::IsSelected(const Selection& selection, std::int64_t uid) {
    return std::find(selection.begin(), selection.end(), uid) != selection.end();
}

}  // namespace VRDA::UI::Scene::Card::CAR001
