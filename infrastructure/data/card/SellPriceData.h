#pragma once

#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/PriceData.h"

namespace VRDA::Infrastructure::Data::Card {

// The player's fight stars and materials before and after a planned sale.
class SellPriceData final {
public:
    SellPriceData(Shared<PriceData> beforeData, Shared<PriceData> afterData)
        : m_beforeData(std::move(beforeData)), m_afterData(std::move(afterData)) {}

    const Shared<PriceData>& BeforeData() const noexcept { return m_beforeData; }
    const Shared<PriceData>& AfterData() const noexcept { return m_afterData; }

private:
    Shared<PriceData> m_beforeData;
    Shared<PriceData> m_afterData;
};

}  // namespace VRDA::Infrastructure::Data::Card
