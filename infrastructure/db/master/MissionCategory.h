#pragma once

#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_mission_category. A mission category; its id is the mission kind.
struct MissionCategory {
    std::int32_t MissionCategoryId = 0;
    std::string Name;
    ::Platform::DateTime StartAt;
    ::Platform::DateTime EndAt;

    static const ::Platform::Sqlite::RowMap<MissionCategory>& Map();
};

inline const ::Platform::Sqlite::RowMap<MissionCategory>& MissionCategory::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<MissionCategory> map{
        "m_mission_category",
        {KeyColumn("mission_category_id", &MissionCategory::MissionCategoryId),
         KeyColumn("name", &MissionCategory::Name), KeyColumn("start_at", &MissionCategory::StartAt),
         KeyColumn("end_at", &MissionCategory::EndAt)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
