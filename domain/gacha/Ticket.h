#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/gacha/DetailPageURL.h"
#include "domain/gacha/GachaGroupId.h"
#include "domain/gacha/GachaId.h"
#include "domain/possessionitem/IItem.h"

namespace VRDA::Domain::Gacha {

// A ticket the player holds: a gacha ticket, spent on its ticket gacha, or a select ticket, exchanged
// for one card of a list. No equality of its own.
class Ticket {
public:
    // A card a select ticket can be exchanged for, and whether the player already owns one of it.
    using SelectableCard = std::pair<std::shared_ptr<const Card::ICard>, bool>;

    Ticket(std::shared_ptr<const PossessionItem::IItem> item, GachaId gachaId, GachaGroupId gachaGroupId,
           std::optional<std::vector<SelectableCard>> cards)
        : m_item(std::move(item)),
          m_gachaId(gachaId),
          m_detailPage(gachaGroupId),
          m_cards(std::move(cards)) {}

    // The ticket item, with the quantity held.
    const std::shared_ptr<const PossessionItem::IItem>& Item() const noexcept { return m_item; }
    // The ticket gacha it is spent on; 0 for a select ticket.
    Gacha::GachaId GachaId() const noexcept { return m_gachaId; }
    // The rates page of the ticket's group (group 0 for a select ticket).
    const DetailPageURL& DetailPage() const noexcept { return m_detailPage; }
    // The cards of a select ticket; absent for a gacha ticket.
    const std::optional<std::vector<SelectableCard>>& Cards() const noexcept { return m_cards; }

private:
    std::shared_ptr<const PossessionItem::IItem> m_item;
    Gacha::GachaId m_gachaId;
    DetailPageURL m_detailPage;
    std::optional<std::vector<SelectableCard>> m_cards;
};

}  // namespace VRDA::Domain::Gacha
