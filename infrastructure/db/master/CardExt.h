#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "domain/card/EventSpEffect.h"
#include "domain/card/ICard.h"
#include "domain/mycard/ICard.h"
#include "infrastructure/db/master/Card.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::DB::Master {

// What the card conversion reads of the server's row of an owned card.
struct OwnedCardRow {
    std::int64_t CardUid = 0;
    std::int32_t Rank = 0;
    std::int32_t Awakening = 0;
    std::int32_t LimitBreak = 0;
    std::int32_t CardGraphic = 0;
    std::int32_t IsLock = 0;
    ::Platform::DateTime CreateAt;
};

// Any server row of an owned card that carries those fields under the same names.
template <class Row>
concept OwnedCardRowLike = requires(const Row& row) {
    { row.CardUid } -> std::convertible_to<std::int64_t>;
    { row.Rank } -> std::convertible_to<std::int32_t>;
    { row.Awakening } -> std::convertible_to<std::int32_t>;
    { row.LimitBreak } -> std::convertible_to<std::int32_t>;
    { row.CardGraphic } -> std::convertible_to<std::int32_t>;
    { row.IsLock } -> std::convertible_to<std::int32_t>;
    { row.CreateAt } -> std::convertible_to<::Platform::DateTime>;
};

// Turns a card of the cached catalogue into the domain's cards. A row the card needs that is
// missing, or a value out of its type's range, throws.
class CardExt {
public:
    CardExt() = delete;

    // The placeholder in a special skill's text for its strength.
    static constexpr const char* CardBodyString = "___effectValue___";

    // The catalogue card at an awakening stage (0 to 3). With isSpecialSkillEffectMax the level
    // cap and the special skill's strength are those after the last limit break; otherwise the
    // cap before any limit break and the strength at level 1. Every event effect of the card for
    // awakening 0 is listed, whatever the event's dates.
    static std::shared_ptr<const Domain::Card::ICard> Convert(const Card& card, std::int32_t awakening,
                                                              bool isSpecialSkillEffectMax);

    // An owned copy of the card as the server's row describes it. Its event effects are those of
    // the events running now by the game clock (see OwnedEventSpecialEffects).
    static std::shared_ptr<const Domain::MyCard::ICard> Convert(const Card& card,
                                                                const OwnedCardRow& responseCard,
                                                                bool isEntry, bool isFavorite, bool hasSold);

    template <OwnedCardRowLike ResponseCard>
    static std::shared_ptr<const Domain::MyCard::ICard> Convert(const Card& card,
                                                                const ResponseCard& responseCard,
                                                                bool isEntry, bool isFavorite, bool hasSold) {
        return Convert(card,
                       OwnedCardRow{responseCard.CardUid, responseCard.Rank, responseCard.Awakening,
                                    responseCard.LimitBreak, responseCard.CardGraphic, responseCard.IsLock,
                                    responseCard.CreateAt},
                       isEntry, isFavorite, hasSold);
    }

    // The effects an owned card at this awakening stage has at the moment now: those of the
    // events with start_at <= now <= end_at, in the card's event order. A holder of an owned card
    // asks again with a later time to follow events as they open and close.
    static std::vector<Domain::Card::EventSpecialEffect> OwnedEventSpecialEffects(const Card& card,
                                                                                  std::int32_t awakening,
                                                                                  ::Platform::DateTime now);
};

}  // namespace VRDA::Infrastructure::DB::Master
