#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct GachaGroup;

// Row of m_gacha_category. A gacha banner of the gacha list.
struct GachaCategory {
    std::int32_t GachaCategoryId = 0;
    std::int32_t GachaType = 1;
    std::int32_t StepUpLoopNum = 0;
    ::Platform::DateTime StartAt;
    ::Platform::DateTime EndAt;
    std::int32_t SortNum = 0;
    std::string ResourceCode;

    // Not stored: filled by the cached queries after reading.
    std::vector<std::shared_ptr<const GachaGroup>> GachaGroups;

    static const ::Platform::Sqlite::RowMap<GachaCategory>& Map();
};

inline const ::Platform::Sqlite::RowMap<GachaCategory>& GachaCategory::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<GachaCategory> map{
        "m_gacha_category",
        {KeyColumn("gacha_category_id", &GachaCategory::GachaCategoryId),
         Column("gacha_type", &GachaCategory::GachaType),
         Column("step_up_loop_num", &GachaCategory::StepUpLoopNum),
         Column("start_at", &GachaCategory::StartAt), Column("end_at", &GachaCategory::EndAt),
         Column("sort_num", &GachaCategory::SortNum), Column("resource_code", &GachaCategory::ResourceCode)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
