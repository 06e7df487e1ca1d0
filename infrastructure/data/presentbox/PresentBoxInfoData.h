#pragma once

#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/presentbox/HistoryData.h"
#include "infrastructure/data/presentbox/PresentData.h"

namespace VRDA::Infrastructure::Data::PresentBox {

// The present box dialog's content.
class PresentBoxInfoData final {
public:
    PresentBoxInfoData(List<PresentData> presentList, List<HistoryData> historyList, bool isPresentOverflow,
                       bool isLimitPresentOverflow)
        : m_presentList(std::move(presentList)),
          m_historyList(std::move(historyList)),
          m_isPresentOverflow(isPresentOverflow),
          m_isLimitPresentOverflow(isLimitPresentOverflow) {}

    // Presents waiting to be received.
    const List<PresentData>& PresentList() const noexcept { return m_presentList; }
    // Presents received earlier.
    const List<HistoryData>& HistoryList() const noexcept { return m_historyList; }
    // The box holds more presents than it can list.
    bool IsPresentOverflow() const noexcept { return m_isPresentOverflow; }
    // The same for the list of presents with a time limit.
    bool IsLimitPresentOverflow() const noexcept { return m_isLimitPresentOverflow; }

private:
    List<PresentData> m_presentList;
    List<HistoryData> m_historyList;
    bool m_isPresentOverflow;
    bool m_isLimitPresentOverflow;
};

}  // namespace VRDA::Infrastructure::Data::PresentBox
