#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/GachaCardData.h"
#include "infrastructure/data/gacha/GachaData.h"
#include "infrastructure/data/item/ItemData.h"

namespace VRDA::Infrastructure::Data::Gacha {

// The result of a draw.
class ResultData final {
public:
    ResultData(std::int32_t freeCrystal, std::int32_t paidCrystal, List<GachaCardData> cardList,
               bool isSendPresentBox, List<Item::ItemData> bonusItemList, List<GachaData> replayGachaDataList)
        : m_freeCrystal(freeCrystal),
          m_paidCrystal(paidCrystal),
          m_cardList(std::move(cardList)),
          m_isSendPresentBox(isSendPresentBox),
          m_bonusItemList(std::move(bonusItemList)),
          m_replayGachaDataList(std::move(replayGachaDataList)) {}

    // The player's premium currency after the draw.
    std::int32_t FreeCrystal() const noexcept { return m_freeCrystal; }
    std::int32_t PaidCrystal() const noexcept { return m_paidCrystal; }
    // The drawn cards in draw order, in the draw form.
    const List<GachaCardData>& CardList() const noexcept { return m_cardList; }
    // Some of the draw went to the present box because a holding was full.
    bool IsSendPresentBox() const noexcept { return m_isSendPresentBox; }
    const List<Item::ItemData>& BonusItemList() const noexcept { return m_bonusItemList; }
    // The gachas the result screen offers to draw again.
    const List<GachaData>& ReplayGachaDataList() const noexcept { return m_replayGachaDataList; }

private:
    std::int32_t m_freeCrystal;
    std::int32_t m_paidCrystal;
    List<GachaCardData> m_cardList;
    bool m_isSendPresentBox;
    List<Item::ItemData> m_bonusItemList;
    List<GachaData> m_replayGachaDataList;
};

}  // namespace VRDA::Infrastructure::Data::Gacha
