#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct CampaignTarget;

// Row of m_campaign. A time-limited boost of fights or training; both ends of its period included.
struct Campaign {
    std::int32_t CampaignId = 0;
    std::int32_t CampaignType = 0;
    ::Platform::DateTime StartAt;
    ::Platform::DateTime EndAt;
    std::int32_t EffectValue = 0;

    // Not stored: filled by the cached queries after reading.
    std::vector<std::shared_ptr<const CampaignTarget>> CampaignTargets;

    static const ::Platform::Sqlite::RowMap<Campaign>& Map();
};

inline const ::Platform::Sqlite::RowMap<Campaign>& Campaign::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Campaign> map{
        "m_campaign",
        {Column("campaign_id", &Campaign::CampaignId), Column("campaign_type", &Campaign::CampaignType),
         Column("start_at", &Campaign::StartAt), Column("end_at", &Campaign::EndAt),
         Column("effect_value", &Campaign::EffectValue)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
