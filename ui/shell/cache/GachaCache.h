#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"

namespace VRDA::Infrastructure::Data::Gacha {
class ResultData;
}

namespace VRDA::UI::Cache {

// The last draw for the effect and result screens, and the group the gacha screen shows first.
class GachaCache final {
public:
    // None when the banner led to the gacha screen without a draw.
    const Infrastructure::Data::Shared<Infrastructure::Data::Gacha::ResultData>& ResultData() const noexcept {
        return m_resultData;
    }
    std::int32_t FirstGachaGroupID() const noexcept { return m_firstGachaGroupID; }
    // The draw was the exchange of a select ticket.
    bool IsUsedSelectTicket() const noexcept { return m_isUsedSelectTicket; }
    bool ExistsCache() const noexcept { return m_existsCache; }

    void SaveResultData(Infrastructure::Data::Shared<Infrastructure::Data::Gacha::ResultData> resultData,
                        std::int32_t firstGachaGroupID, bool isUsedSelectTicket) {
        m_resultData = std::move(resultData);
        m_firstGachaGroupID = firstGachaGroupID;
        m_isUsedSelectTicket = isUsedSelectTicket;
        m_existsCache = true;
    }
    void Clear() noexcept {
        m_resultData.reset();
        m_firstGachaGroupID = 0;
        m_isUsedSelectTicket = false;
        m_existsCache = false;
    }

private:
    Infrastructure::Data::Shared<Infrastructure::Data::Gacha::ResultData> m_resultData;
    std::int32_t m_firstGachaGroupID = 0;
    bool m_isUsedSelectTicket = false;
    bool m_existsCache = false;
};

}  // namespace VRDA::UI::Cache
