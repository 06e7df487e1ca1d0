#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct MissionReward;
struct MissionCategory;

// Row of m_mission. One mission. The file declares every column as part of the key.
struct Mission {
    std::int32_t MissionId = 0;
    std::int32_t MissionCategoryId = 0;
    std::int32_t MissionType = 0;
    std::int32_t GroupNum = 0;
    std::string Title;
    std::int32_t AchieveLogicType = 0;
    std::int32_t TargetValue = 0;
    std::int32_t TargetId = 0;
    ::Platform::DateTime StartAt;
    ::Platform::DateTime EndAt;

    // Not stored: filled by the cached queries after reading.
    std::shared_ptr<const Master::MissionReward> MissionReward;
    std::shared_ptr<const Master::MissionCategory> MissionCategory;

    static const ::Platform::Sqlite::RowMap<Mission>& Map();
};

inline const ::Platform::Sqlite::RowMap<Mission>& Mission::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Mission> map{
        "m_mission",
        {KeyColumn("mission_id", &Mission::MissionId),
         KeyColumn("mission_category_id", &Mission::MissionCategoryId),
         KeyColumn("mission_type", &Mission::MissionType), KeyColumn("group_num", &Mission::GroupNum),
         KeyColumn("title", &Mission::Title), KeyColumn("achieve_logic_type", &Mission::AchieveLogicType),
         KeyColumn("target_value", &Mission::TargetValue), KeyColumn("target_id", &Mission::TargetId),
         KeyColumn("start_at", &Mission::StartAt), KeyColumn("end_at", &Mission::EndAt)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
