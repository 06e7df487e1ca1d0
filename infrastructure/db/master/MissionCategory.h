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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::MissionCategory);
