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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Campaign);
