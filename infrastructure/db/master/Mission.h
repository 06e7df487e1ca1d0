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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Mission);
