/*
 * Describes one present that can still be received, with or without an expiry. Two public
 * constructors cover the two cases and both delegate to one private constructor, which alone fills
 * the fields. The choice of constructor decides the expiry flag, so a caller never passes the flag
 * itself. After construction the record is only read, through const getters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/presentbox/PresentThumbnailData.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::PresentBox {

// One present waiting in the box.
class PresentData final {
public:
    // A present that does not expire.
    PresentData(std::int64_t id, Shared<PresentThumbnailData> thumbnailData, std::string itemName,
                std::string itemDescript, std::int32_t itemQuantity, Platform::DateTime acquiredDate)
        : PresentData(id, std::move(thumbnailData), std::move(itemName), std::move(itemDescript),
                      itemQuantity, acquiredDate, Platform::DateTime(), false) {}
    // A present that expires at limitDate. The flag becomes true whatever date is passed, even a
    // default-constructed one, so a present without expiry has to go through the shorter
    // constructor.
    PresentData(std::int64_t id, Shared<PresentThumbnailData> thumbnailData, std::string itemName,
                std::string itemDescript, std::int32_t itemQuantity, Platform::DateTime acquiredDate,
                Platform::DateTime limitDate)
        : PresentData(id, std::move(thumbnailData), std::move(itemName), std::move(itemDescript),
                      itemQuantity, acquiredDate, limitDate, true) {}

    // Sent back to receive the present.
    std::int64_t ID() const noexcept { return m_id; }
    const Shared<PresentThumbnailData>& ThumbnailData() const noexcept { return m_thumbnailData; }
    // The item's or the card's name.
    const std::string& ItemName() const noexcept { return m_itemName; }
    // Why the present was given.
    const std::string& ItemDescript() const noexcept { return m_itemDescript; }
    std::int32_t ItemQuantity() const noexcept { return m_itemQuantity; }
    // When the present arrived in the box.
    Platform::DateTime AcquiredDate() const noexcept { return m_acquiredDate; }
    // The zero date-time when the present does not expire.
    Platform::DateTime LimitDate() const noexcept { return m_limitDate; }
    // Ask this before using LimitDate. The flag is set by the constructor chosen and not worked
    // out from the date, so comparing the date with zero is no substitute for it.
    bool ExistsLimitDate() const noexcept { return m_existsLimitDate; }

private:
    // Private so that the date and the flag are set only in the pairs the public constructors
    // produce: a default date with false, or the caller's date with true.
    PresentData(std::int64_t id, Shared<PresentThumbnailData> thumbnailData, std::string itemName,
                std::string itemDescript, std::int32_t itemQuantity, Platform::DateTime acquiredDate,
                Platform::DateTime limitDate, bool existsLimitDate)
        : m_id(id),
          m_thumbnailData(std::move(thumbnailData)),
          m_itemName(std::move(itemName)),
          m_itemDescript(std::move(itemDescript)),
          m_itemQuantity(itemQuantity),
          m_acquiredDate(acquiredDate),
          m_limitDate(limitDate),
          m_existsLimitDate(existsLimitDate) {}

    std::int64_t m_id;
    Shared<PresentThumbnailData> m_thumbnailData;
    std::string m_itemName;
    std::string m_itemDescript;
    std::int32_t m_itemQuantity;
    Platform::DateTime m_acquiredDate;
    Platform::DateTime m_limitDate;
    bool m_existsLimitDate;
};

}  // namespace VRDA::Infrastructure::Data::PresentBox
