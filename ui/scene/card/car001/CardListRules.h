#pragma once

#include <cstdint>
#include <memory>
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
    // Positions into one card list. The filter, the sort and the sell partition hand these on, so a
    // re-sort copies no record (and changes no reference count) until the shown list is made at its end.
    using Positions = std::vector<std::uint32_t>;

    // How many cards of a list each fighter has. Counted once per owned list, it gives each card's
    // fighter a slot, so that counting some of those cards again (the shown ones) is one pass of
    // additions; by fighter id it is a binary search over the few distinct fighters.
    class FighterCounts {
    public:
        FighterCounts() = default;
        explicit FighterCounts(const CardList& cards);
        // The same fighters, counting only the cards at these positions of the list counted here.
        FighterCounts Over(const Positions& positions) const;
        // 0 for a fighter with no card here.
        std::size_t Of(std::int32_t fighterId) const;
        // The count of the fighter of the card at this position of the list first counted.
        std::size_t AtPosition(std::uint32_t position) const {
            return m_counts[m_fighters->slotOf[position]];
        }

    private:
        struct Fighters {
            std::vector<std::int32_t> ids;      // distinct, ascending
            std::vector<std::uint32_t> slotOf;  // by position of the list first counted
        };
        std::shared_ptr<const Fighters> m_fighters;
        std::vector<std::size_t> m_counts;  // by slot
    };

    // Every position of the list, in order.
    static Positions Every(const CardList& cards);
    // The records at the positions, in their order.
    static CardList Pick(const CardList& cards, const Positions& positions);

    // The owned cards, in their order, whose attribute, fighter and rarity are all listed.
    static Positions Filter(const CardList& owned, const Common::CardFilterData& filter);
    // The stable chain of keys of the sort type; Fighter (or any other type) keeps the order.
    static Positions Sort(const CardList& cards, Positions shown, SortType sortType, OrderType order);
    // The sellable cards first, each group in its order; the counts are those of cards.
    static Positions SellableFirst(const CardList& cards, Positions shown, const FighterCounts& counts);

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
    // An N or R card never raised, locked, teamed or a favourite.
    static bool IsBatchSelect(const CardData& card);
    // The batch button's candidates in the order it adds them: N oldest first, then R oldest first.
    static CardList BatchCandidates(const CardList& shown);

    static bool IsSelected(const Selection& selection, std::int64_t uid);
};

}  // namespace VRDA::UI::Scene::Card::CAR001
