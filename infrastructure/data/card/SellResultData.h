#pragma once

#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/SellPriceData.h"

namespace VRDA::Infrastructure::Data::Card {

// The result of a sale.
class SellResultData final {
public:
    SellResultData(List<CardData> cardList, Shared<Card::SellPriceData> sellPriceData, bool isSendPresentBox)
        : m_cardList(std::move(cardList)),
          m_sellPriceData(std::move(sellPriceData)),
          m_isSendPresentBox(isSendPresentBox) {}

    // The player's whole card list after the sale (not the sold cards).
    const List<CardData>& CardList() const noexcept { return m_cardList; }
    const Shared<Card::SellPriceData>& SellPriceData() const noexcept { return m_sellPriceData; }
    // Part of the proceeds went to the present box because a holding was full.
    bool IsSendPresentBox() const noexcept { return m_isSendPresentBox; }

private:
    List<CardData> m_cardList;
    Shared<Card::SellPriceData> m_sellPriceData;
    bool m_isSendPresentBox;
};

}  // namespace VRDA::Infrastructure::Data::Card
