/*
 * Carries one content entry between JSON and memory: the members hold the values, and JsonFields()
 * pairs each with its key for MessageFormatter.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// An unlocked content entry. `CotentsId` keeps its historical spelling; its key says "contents".
struct EContentsActiveRow {
    std::int32_t ContentsCategory = 0;
    std::int32_t CotentsId = 0;
    ::Platform::DateTime CreateAt;
    // Written as null when empty; an absent key on reading leaves it empty too.
    std::optional<::Platform::DateTime> FinishAt;

    bool operator==(const EContentsActiveRow&) const = default;

    // Numbers and date-times only, so the compact form is laid out in place; a text or list member
    // added here would send the record through the member-by-member path.
    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"contents_category", &EContentsActiveRow::ContentsCategory},
                          ::Platform::Json::Field{"contents_id", &EContentsActiveRow::CotentsId},
                          ::Platform::Json::Field{"create_at", &EContentsActiveRow::CreateAt},
                          ::Platform::Json::Field{"finish_at", &EContentsActiveRow::FinishAt}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
