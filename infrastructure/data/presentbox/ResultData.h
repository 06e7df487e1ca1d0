/*
 * Bundles what the present box has to show once presents were received: the items obtained, both
 * lists as they stand afterwards, the new currency totals, the badge count and the notices. It
 * repeats the two lists and the two overflow flags of PresentBoxInfoData, so a dialog can refresh
 * from this answer alone. Nothing is computed here; each value is kept as the constructor got it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/mypage/CautionData.h"
#include "infrastructure/data/presentbox/HistoryData.h"
#include "infrastructure/data/presentbox/PresentData.h"

namespace VRDA::Infrastructure::Data::PresentBox {

// The answer of receiving presents.
class ResultData final {
public:
    // A received present: its name and quantity.
    using RecievedItem = std::pair<std::string, std::int32_t>;

    // Two bools and then four integers of the same type follow one another, so swapped arguments
    // still compile; keep to the order free, paid, fight stars, badge. The lists and vectors are
    // taken by value and moved into the fields, which spares a second copy.
    ResultData(std::vector<RecievedItem> recievedItems, List<PresentData> presentList,
               List<HistoryData> historyList, bool isPresentOverflow, bool isLimitPresentOverflow,
               std::int32_t freeCrystal, std::int32_t paidCrystal, std::int32_t fightStar,
               std::int32_t presentBadgeCount, std::vector<Mypage::CautionData::Caution> cautionList)
        : m_recievedItems(std::move(recievedItems)),
          m_presentList(std::move(presentList)),
          m_historyList(std::move(historyList)),
          m_isPresentOverflow(isPresentOverflow),
          m_isLimitPresentOverflow(isLimitPresentOverflow),
          m_freeCrystalQuantity(freeCrystal),
          m_paidCrystalQuantity(paidCrystal),
          m_fightStar(fightStar),
          m_presentBadgeCount(presentBadgeCount),
          m_cautionList(std::move(cautionList)) {}

    // A vector of pairs, not a map: order is kept and the same name may occur more than once, for
    // instance two entries of one item with quantities 1 and 5.
    const std::vector<RecievedItem>& RecievedItems() const noexcept { return m_recievedItems; }
    // Presents still in the box.
    const List<PresentData>& PresentList() const noexcept { return m_presentList; }
    // The received list after the receive.
    const List<HistoryData>& HistoryList() const noexcept { return m_historyList; }
    // Both flags describe the box after the receive, as PresentList does.
    bool IsPresentOverflow() const noexcept { return m_isPresentOverflow; }
    bool IsLimitPresentOverflow() const noexcept { return m_isLimitPresentOverflow; }
    // The player's currency and fight stars after receiving.
    std::int32_t FreeCrystalQuantity() const noexcept { return m_freeCrystalQuantity; }
    std::int32_t PaidCrystalQuantity() const noexcept { return m_paidCrystalQuantity; }
    std::int32_t FightStar() const noexcept { return m_fightStar; }
    // Presents still in the box.
    std::int32_t PresentBadgeCount() const noexcept { return m_presentBadgeCount; }
    // The notices to show one after another: Expired, then HavingFull.
    const std::vector<Mypage::CautionData::Caution>& CautionList() const noexcept { return m_cautionList; }

private:
    std::vector<RecievedItem> m_recievedItems;
    List<PresentData> m_presentList;
    List<HistoryData> m_historyList;
    bool m_isPresentOverflow;
    bool m_isLimitPresentOverflow;
    std::int32_t m_freeCrystalQuantity;
    std::int32_t m_paidCrystalQuantity;
    std::int32_t m_fightStar;
    // Passed in separately and not counted from m_presentList, so the number need not equal the
    // length of that list.
    std::int32_t m_presentBadgeCount;
    std::vector<Mypage::CautionData::Caution> m_cautionList;
};

}  // namespace VRDA::Infrastructure::Data::PresentBox
