/*
 * Carries one already received present to the present box's history list. The constructor takes
 * every value at once and const getters hand them back; no method changes a record afterwards.
 * PresentBoxInfoData and this namespace's ResultData both hold lists of these records. Unlike
 * PresentData, a record here has neither a limit date nor a flag for one.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/presentbox/PresentThumbnailData.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::PresentBox {

// One present received earlier.
class HistoryData final {
public:
    HistoryData(std::int64_t id, Shared<PresentThumbnailData> thumbnailData, std::string itemName,
                std::string itemDescript, std::int32_t itemQuantity, Platform::DateTime acquiredDate)
        : m_id(id),
          m_thumbnailData(std::move(thumbnailData)),
          m_itemName(std::move(itemName)),
          m_itemDescript(std::move(itemDescript)),
          m_itemQuantity(itemQuantity),
          m_acquiredDate(acquiredDate) {}

    std::int64_t ID() const noexcept { return m_id; }
    // The reference points into this record and must not outlive it; the same holds for the two
    // strings below.
    const Shared<PresentThumbnailData>& ThumbnailData() const noexcept { return m_thumbnailData; }
    const std::string& ItemName() const noexcept { return m_itemName; }
    const std::string& ItemDescript() const noexcept { return m_itemDescript; }
    std::int32_t ItemQuantity() const noexcept { return m_itemQuantity; }
    // When the player received it.
    Platform::DateTime AcquiredDate() const noexcept { return m_acquiredDate; }

private:
    std::int64_t m_id;
    Shared<PresentThumbnailData> m_thumbnailData;
    std::string m_itemName;
    std::string m_itemDescript;
    std::int32_t m_itemQuantity;
    Platform::DateTime m_acquiredDate;
};

}  // namespace VRDA::Infrastructure::Data::PresentBox
