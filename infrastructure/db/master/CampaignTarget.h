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

inline const ::Platform::Sqlite::RowMap<CampaignTarget>& CampaignTarget::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CampaignTarget> map{
        "m_campaign_target",
        {KeyColumn("campaign_target_id", &CampaignTarget::CampaignTargetId),
         Column("campaign_id", &CampaignTarget::CampaignId), Column("stage_type", &CampaignTarget::StageType),
         Column("stage_id", &CampaignTarget::StageId)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
