#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct Gacha;

// Row of m_gacha_group. One step or variant of a gacha category.
struct GachaGroup {
    std::int32_t GachaGroupId = 0;
    std::int32_t GachaCategoryId = 0;
    std::string GachaGroupName;
    std::string GachaGroupText;
    std::int32_t StepUpNum = 0;
    std::int32_t GachaCardLotId = 0;
    std::string ResourceCode;

    // Not stored: filled by the cached queries after reading.
    std::vector<std::shared_ptr<const Master::Gacha>> Gachas;

    std::string DisplayGachaGroupText() const { return DisplayText(GachaGroupText); }

    static const ::Platform::Sqlite::RowMap<GachaGroup>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::GachaGroup);
