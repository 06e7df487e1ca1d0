/*
 * Carries the list of cards that a cache store yields, sharing ownership of each card; the list is
 * empty until SetCards replaces it.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"

namespace VRDA::Domain::Card {

class CStoreResult {
public:
    const std::vector<std::shared_ptr<const ICard>>& Cards() const noexcept { return m_cards; }
    void SetCards(std::vector<std::shared_ptr<const ICard>> cards) { m_cards = std::move(cards); }

private:
    std::vector<std::shared_ptr<const ICard>> m_cards;
};

}  // namespace VRDA::Domain::Card
