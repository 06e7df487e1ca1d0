#include "ui/scene/card/car001/CardListRules.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include "platform/core/Seq.h"

namespace VRDA::UI::Scene::Card::CAR001 {
namespace {

using CardData = CardListRules::CardData;
using CardRecord = CardListRules::CardRecord;
using SortType = CardListRules::SortType;
using OrderType = CardListRules::OrderType;

enum class Key { Rarity, Fighter, Id, Level, Effect, Time };
// Up and Down are fixed; Chosen follows the player's order.
enum class Way { Up, Down, Chosen };

struct Link {
    Key key;
    Way way;
};
using Chain = std::array<Link, 6>;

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

std::int64_t ValueOf(const CardData& card, Key key) {
    switch (key) {
        case Key::Rarity:
            return static_cast<std::int64_t>(card.RarityType());
        case Key::Fighter:
            return card.FighterID();
        case Key::Id:
            return card.ID();
        case Key::Level:
            return card.Level();
        case Key::Effect:
            return card.EffectValue();
        case Key::Time:
            return card.TimeStamp().Ticks();
        default:
            throw Platform::InvalidOperationException("unknown card sort key");
    }
}

// One composite key, each part negated where it runs downwards: one stable pass sorts the chain.
std::array<std::int64_t, 6> KeyOf(const CardData& card, const Chain& chain, bool descending) {
    std::array<std::int64_t, 6> key{};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const bool down = chain[i].way == Way::Down || (chain[i].way == Way::Chosen && descending);
        const std::int64_t value = ValueOf(card, chain[i].key);
        key[i] = down ? -value : value;
    }
    return key;
}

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

CardListRules::CardList CardListRules::Filter(const CardList& owned, const Common::CardFilterData& filter) {
    CardList shown;
    for (const CardRecord& card : owned) {
        if (Holds(filter.AttributeList(), card->AttributeType()) &&
            Holds(filter.FighterIDList(), card->FighterID()) &&
            Holds(filter.RarityList(), card->RarityType())) {
            shown.push_back(card);
        }
    }
    return shown;
}

CardListRules::CardList CardListRules::Sort(const CardList& cards, SortType sortType, OrderType order) {
    for (const SortChain& entry : CHAINS) {
        if (entry.type != sortType) {
            continue;
        }
        // The ordering reads each card's composite key once and compares those, not the cards.
        const bool descending = order == OrderType::DESCENDING;
        return Platform::Seq::OrderBy(cards,
                                      [&entry, descending](const CardRecord& card) {
                                          return KeyOf(*card, entry.chain, descending);
                                      })
            .Items();
    }
    return cards;
}

CardListRules::CardList CardListRules::SellableFirst(const CardList& cards, const CardList& owned) {
    // The fighters' counts once: the rule asks them for every card.
    const FighterCounts counts = CountByFighter(owned);
    CardList ordered = cards;
    std::stable_partition(ordered.begin(), ordered.end(),
                          [&counts](const CardRecord& card) { return IsSellCard(*card, counts); });
    return ordered;
}

bool CardListRules::IsSellCard(const CardData& card, const CardList& owned) {
    return !Protected(card) && CardsOfFighter(owned, card.FighterID()) != 1;
}

bool CardListRules::IsSellSortCard(const CardData& card, const CardList& shown) {
    return !Protected(card) && CardsOfFighter(shown, card.FighterID()) != 1;
}

bool CardListRules::IsSellCard(const CardData& card, const FighterCounts& owned) {
    const auto found = owned.find(card.FighterID());
    return !Protected(card) && (found == owned.end() || found->second != 1);
}

bool CardListRules::IsSellSortCard(const CardData& card, const FighterCounts& shown) {
    return IsSellCard(card, shown);
}

CardListRules::FighterCounts CardListRules::CountByFighter(const CardList& cards) {
    FighterCounts counts;
    for (const CardRecord& card : cards) {
        ++counts[card->FighterID()];
    }
    return counts;
}

bool CardListRules::IsLastCard(const CardData& card, const CardList& shown, const Selection& selection) {
    return UnselectedOf(shown, card.FighterID(), selection) == 1;
}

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

bool CardListRules::IsBatchSelect(const CardData& card) {
    const bool common = card.RarityType() == CardData::Rarity::N || card.RarityType() == CardData::Rarity::R;
    return !Protected(card) && common && card.Level() == 1 && card.LimitBreakCount() == 0 && !card.IsAwaken();
}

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

bool CardListRules::IsSelected(const Selection& selection, std::int64_t uid) {
    return std::find(selection.begin(), selection.end(), uid) != selection.end();
}

}  // namespace VRDA::UI::Scene::Card::CAR001
