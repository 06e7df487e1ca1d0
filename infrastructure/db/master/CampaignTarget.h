#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_campaign_target. A stage kind a campaign applies to.
struct CampaignTarget {
    std::int32_t CampaignTargetId = 0;
    std::int32_t CampaignId = 0;
    std::int32_t StageType = 0;
    std::int32_t StageId = 0;

    static const ::Platform::Sqlite::RowMap<CampaignTarget>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::CampaignTarget);
