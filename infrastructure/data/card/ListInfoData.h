/*
 * Pairs the owned cards with the player's capacity in one read-only record.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"

namespace VRDA::Infrastructure::Data::Card {

// The owned-card list.
class ListInfoData final {
public:
    // The list's length is not compared with maxNum here; both are stored as given.
    ListInfoData(List<CardData> cardList, std::int32_t maxNum)
        : m_cardList(std::move(cardList)), m_maxNum(maxNum) {}

    // The reference points into this record and must not outlive it.
    const List<CardData>& CardList() const noexcept { return m_cardList; }
    // The player's card capacity.
    std::int32_t MaxNum() const noexcept { return m_maxNum; }

private:
    List<CardData> m_cardList;
    std::int32_t m_maxNum;
};

}  // namespace VRDA::Infrastructure::Data::Card
