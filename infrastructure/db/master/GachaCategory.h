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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::GachaCategory);
