#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "ui/scene/common/CardFilterData.h"
#include "ui/scene/common/CardSortData.h"
#include "ui/shell/defines/GameConfig.h"

namespace VRDA::UI::Scene::Card::CAR001 {

// What the card list shows and what its sell mode lets the player choose. Pure: every answer is a
// function of the lists handed in, so the panel and its tests share one set of rules.
class CardListRules {
public:
    using CardData = Infrastructure::Data::Card::CardData;
    using CardRecord = Infrastructure::Data::Shared<CardData>;
    using CardList = Infrastructure::Data::List<CardData>;
    using SortType = Defines::GameConfig::SortType;
    using OrderType = Common::CardSortData::OrderType;
    using Selection = std::vector<std::int64_t>;
    using FighterCards = std::unordered_map<std::int32_t, CardList>;
    // How many cards of a list each fighter has.
    using FighterCounts = std::unordered_map<std::int32_t, std::size_t>;

    // The owned cards, in their order, whose attribute, fighter and rarity are all listed.
    static CardList Filter(const CardList& owned, const Common::CardFilterData& filter);
    // The stable chain of keys of the sort type; Fighter (or any other type) keeps the order.
    static CardList Sort(const CardList& cards, SortType sortType, OrderType order);
    // The sellable cards first, each group in its order.
    static CardList SellableFirst(const CardList& cards, const CardList& owned);

    // Not locked, in no team, no favourite, and not its fighter's only card among owned.
    static bool IsSellCard(const CardData& card, const CardList& owned);
    // The same over the owned list's counts, for a caller that asks of many cards.
    static bool IsSellCard(const CardData& card, const FighterCounts& owned);
    // The same, counting the fighter's cards among the shown ones.
    static bool IsSellSortCard(const CardData& card, const CardList& shown);
    static bool IsSellSortCard(const CardData& card, const FighterCounts& shown);
    // Of the fighter's shown cards exactly one is not selected.
    static bool IsLastCard(const CardData& card, const CardList& shown, const Selection& selection);
    // The same over the shown cards grouped by fighter; false for a fighter not in the map.
    static bool IsLastCard(const CardData& card, const FighterCards& byFighter, const Selection& selection);
    static FighterCards GroupByFighter(const CardList& shown);
    static FighterCounts CountByFighter(const CardList& cards);
    // An N or R card never raised, locked, teamed or a favourite.
    static bool IsBatchSelect(const CardData& card);
    // The batch button's candidates in the order it adds them: N oldest first, then R oldest first.
    static CardList BatchCandidates(const CardList& shown);

    static bool IsSelected(const Selection& selection, std::int64_t uid);
};

}  // namespace VRDA::UI::Scene::Card::CAR001
