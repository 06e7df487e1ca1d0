#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::Item {

// One item as an icon, list row or detail dialog shows it; the base of the item-screen, recovery and
// ticket records.
class ItemData {
public:
    // Without expiry.
    ItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
             std::string thumbnailId)
        : ItemData(id, std::move(name), std::move(descript), quantity, false, Platform::DateTime(),
                   std::move(thumbnailId)) {}
    // With expiry.
    ItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
             Platform::DateTime endDate, std::string thumbnailId)
        : ItemData(id, std::move(name), std::move(descript), quantity, true, endDate,
                   std::move(thumbnailId)) {}
    virtual ~ItemData() = default;

    std::int32_t ID() const noexcept { return m_id; }
    const std::string& Name() const noexcept { return m_name; }
    const std::string& Descript() const noexcept { return m_descript; }
    // The player's holding in item and material lists, the number received in result lists, 0 where the
    // list shows no count.
    std::int32_t Quantity() const noexcept { return m_quantity; }
    bool ExistsEndDate() const noexcept { return m_existsEndDate; }
    // Meaningful only when ExistsEndDate is true.
    Platform::DateTime EndDate() const noexcept { return m_endDate; }
    const std::string& ThumbnailResourseID() const noexcept { return m_thumbnailResourseId; }

private:
    ItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
             bool existsEndDate, Platform::DateTime endDate, std::string thumbnailId)
        : m_id(id),
          m_name(std::move(name)),
          m_descript(std::move(descript)),
          m_quantity(quantity),
          m_existsEndDate(existsEndDate),
          m_endDate(endDate),
          m_thumbnailResourseId(std::move(thumbnailId)) {}

    std::int32_t m_id;
    std::string m_name;
    std::string m_descript;
    std::int32_t m_quantity;
    bool m_existsEndDate;
    Platform::DateTime m_endDate;
    std::string m_thumbnailResourseId;
};

}  // namespace VRDA::Infrastructure::Data::Item
