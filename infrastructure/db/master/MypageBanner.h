#pragma once

#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_mypage_banner. A banner of the home screen, shown while start <= now <= end.
struct MypageBanner {
    std::int32_t MypageBannerId = 0;
    std::int32_t MypageBannerType = 0;
    std::int32_t TransitionId = 0;
    std::string WebUrl;
    std::int32_t SortNum = 0;
    ::Platform::DateTime StartAt;
    ::Platform::DateTime EndAt;
    std::string ResourceCode;

    static const ::Platform::Sqlite::RowMap<MypageBanner>& Map();
};

inline const ::Platform::Sqlite::RowMap<MypageBanner>& MypageBanner::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<MypageBanner> map{
        "m_mypage_banner",
        {KeyColumn("mypage_banner_id", &MypageBanner::MypageBannerId),
         Column("mypage_banner_type", &MypageBanner::MypageBannerType),
         Column("transition_id", &MypageBanner::TransitionId), Column("web_url", &MypageBanner::WebUrl),
         Column("sort_num", &MypageBanner::SortNum), Column("start_at", &MypageBanner::StartAt),
         Column("end_at", &MypageBanner::EndAt), Column("resource_code", &MypageBanner::ResourceCode)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
