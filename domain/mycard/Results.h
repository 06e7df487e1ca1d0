/*
 * Carries the outcome of each card operation from the code that fills it to the code that reads
 * it. The list queries share one base, while the update and sale results wrap a nested record that
 * is filled first and then stored whole through the outer setter. Setters take their argument by
 * value and move it in; getters for lists, pointers and nested records return references into the
 * result, valid as long as it lives. Nothing records whether a field was set: an unfilled one
 * reads as an empty list, a null pointer, zero or false, so fill a result completely before
 * handing it on.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/fightstar/IFightStar.h"
#include "domain/mycard/ICard.h"
#include "domain/mycard/PriceInfo.h"
#include "domain/possessionitem/IItem.h"
#include "domain/possessionitem/Quantity.h"
#include "domain/story/EpisodeName.h"

// What the owned-card repository answers: records created empty and filled through their setters.
namespace VRDA::Domain::MyCard {

// Common storage for the list answers. Its destructor is not virtual, so hold the derived results
// by value or by their own type rather than deleting them through this base.
class CardsRecord {
public:
    const std::vector<std::shared_ptr<const ICard>>& Cards() const noexcept { return m_cards; }
    // Replaces the whole list instead of appending; a caller that passes a temporary or uses
    // std::move avoids copying the vector.
    void SetCards(std::vector<std::shared_ptr<const ICard>> cards) { m_cards = std::move(cards); }

private:
    std::vector<std::shared_ptr<const ICard>> m_cards;
};

// These types add no members; being distinct, they let the compiler reject the answer of one query
// where another is expected.
class FetchAllResult final : public CardsRecord {};
class FindByIdsResult final : public CardsRecord {};
class FetchForMaxRankByIdResult final : public CardsRecord {};
class FetchByCardIdResult final : public CardsRecord {};
class FetchByCardIdsResult final : public CardsRecord {};

// Pairs the levelled card with the balance after payment, so a reader can refresh both from one
// answer.
class UpdateCardLevelResult {
public:
    class UpdatedResult {
    public:
        // Null until SetCard has run; check it if the record may be unfilled.
        const std::shared_ptr<const ICard>& Card() const noexcept { return m_card; }
        void SetCard(std::shared_ptr<const ICard> card) { m_card = std::move(card); }
        // The player's fight stars left after paying.
        const std::shared_ptr<const Domain::FightStar::IFightStar>& FightStar() const noexcept {
            return m_fightStar;
        }
        void SetFightStar(std::shared_ptr<const Domain::FightStar::IFightStar> fightStar) {
            m_fightStar = std::move(fightStar);
        }

    private:
        std::shared_ptr<const ICard> m_card;
        std::shared_ptr<const Domain::FightStar::IFightStar> m_fightStar;
    };

    // The view is const, so a single field cannot be changed through it; build a new UpdatedResult
    // and store that.
    const UpdatedResult& UpdatedInfo() const noexcept { return m_updatedInfo; }
    // Overwrites both pointers together, so a field left unset in info becomes null here too.
    void SetUpdatedInfo(UpdatedResult info) { m_updatedInfo = std::move(info); }

private:
    UpdatedResult m_updatedInfo;
};

class UpdateLimitBreakStatusResult {
public:
    class UpdatedResult {
    public:
        // The card with the cap of its new state.
        const std::shared_ptr<const ICard>& Limitbreaked() const noexcept { return m_limitbreaked; }
        void SetLimitbreaked(std::shared_ptr<const ICard> card) { m_limitbreaked = std::move(card); }
        // The limit-break item as now held.
        const std::shared_ptr<const PossessionItem::IItem>& Item() const noexcept { return m_item; }
        void SetItem(std::shared_ptr<const PossessionItem::IItem> item) { m_item = std::move(item); }
        // Stored separately from Item(); nothing here derives one from the other, so the filling
        // code must set both consistently.
        PossessionItem::Quantity Quantity() const noexcept { return m_quantity; }
        void SetQuantity(PossessionItem::Quantity quantity) noexcept { m_quantity = quantity; }
        // The names of the story episodes the limit break opened.
        const std::vector<Story::EpisodeName>& Episodes() const noexcept { return m_episodes; }
        void SetEpisodes(std::vector<Story::EpisodeName> episodes) { m_episodes = std::move(episodes); }

    private:
        std::shared_ptr<const ICard> m_limitbreaked;
        std::shared_ptr<const PossessionItem::IItem> m_item;
        // The explicit 0 gives an unfilled record a definite amount.
        PossessionItem::Quantity m_quantity{0};
        std::vector<Story::EpisodeName> m_episodes;
    };

    const UpdatedResult& UpdatedInfo() const noexcept { return m_updatedInfo; }
    void SetUpdatedInfo(UpdatedResult info) { m_updatedInfo = std::move(info); }

private:
    UpdatedResult m_updatedInfo;
};

// Awakening paid for with a second card. Both cards are plain shared pointers of the same type, so
// take care not to swap them when filling.
class UpdateAwakeningStatusWithCardResult {
public:
    class UpdatedResult {
    public:
        const std::shared_ptr<const ICard>& AwakenCard() const noexcept { return m_awakenCard; }
        void SetAwakenCard(std::shared_ptr<const ICard> card) { m_awakenCard = std::move(card); }
        // The card used up as material.
        const std::shared_ptr<const ICard>& MaterialCard() const noexcept { return m_materialCard; }
        void SetMaterialCard(std::shared_ptr<const ICard> card) { m_materialCard = std::move(card); }

    private:
        std::shared_ptr<const ICard> m_awakenCard;
        std::shared_ptr<const ICard> m_materialCard;
    };

    const UpdatedResult& UpdatedInfo() const noexcept { return m_updatedInfo; }
    void SetUpdatedInfo(UpdatedResult info) { m_updatedInfo = std::move(info); }

private:
    UpdatedResult m_updatedInfo;
};

// Awakening paid for with items. It holds an amount but not which item it belongs to, so the
// reader has to know that from its own request.
class UpdateAwakeningStatusWithItemResult {
public:
    class UpdatedResult {
    public:
        const std::shared_ptr<const ICard>& Card() const noexcept { return m_card; }
        void SetCard(std::shared_ptr<const ICard> card) { m_card = std::move(card); }
        PossessionItem::Quantity Quantity() const noexcept { return m_quantity; }
        void SetQuantity(PossessionItem::Quantity quantity) noexcept { m_quantity = quantity; }

    private:
        std::shared_ptr<const ICard> m_card;
        PossessionItem::Quantity m_quantity{0};
    };

    const UpdatedResult& UpdatedInfo() const noexcept { return m_updatedInfo; }
    void SetUpdatedInfo(UpdatedResult info) { m_updatedInfo = std::move(info); }

private:
    UpdatedResult m_updatedInfo;
};

// Holdings before and after selling cards.
class BeforeAfterRecord {
public:
    // Null until SetBefore has run. The gain is not stored: with 100 fight stars in Before and 150
    // in After, the reader works out the 50 itself.
    const std::shared_ptr<const IPriceInfo>& Before() const noexcept { return m_before; }
    void SetBefore(std::shared_ptr<const IPriceInfo> before) { m_before = std::move(before); }
    const std::shared_ptr<const IPriceInfo>& After() const noexcept { return m_after; }
    void SetAfter(std::shared_ptr<const IPriceInfo> after) { m_after = std::move(after); }

private:
    std::shared_ptr<const IPriceInfo> m_before;
    std::shared_ptr<const IPriceInfo> m_after;
};

class SellCardsResult {
public:
    class SellResult final : public BeforeAfterRecord {
    public:
        // Whether a paid-out item went past what may be held.
        bool IsOverflow() const noexcept { return m_isOverflow; }
        // The flag is not worked out from Before and After; the code that fills the record has to
        // set it.
        void SetIsOverflow(bool overflow) noexcept { m_isOverflow = overflow; }

    private:
        bool m_isOverflow = false;
    };

    const SellResult& SellCardInfo() const noexcept { return m_sellCardInfo; }
    // Moves the two holdings of the base along with the overflow flag, so they stay together.
    void SetSellCardInfo(SellResult info) { m_sellCardInfo = std::move(info); }

private:
    SellResult m_sellCardInfo;
};

// The forecast counterpart of SellCardsResult: the same pair of holdings, but a type of its own
// and without an overflow flag, so a forecast cannot be passed where a completed sale is expected.
class GetSellCardsPriceResult {
public:
    // Before: the holdings now; After: the holdings after selling the cards asked about.
    class CalculateResult final : public BeforeAfterRecord {};

    const CalculateResult& CalculateInfo() const noexcept { return m_calculateInfo; }
    void SetCalculateInfo(CalculateResult info) { m_calculateInfo = std::move(info); }

private:
    CalculateResult m_calculateInfo;
};

}  // namespace VRDA::Domain::MyCard
