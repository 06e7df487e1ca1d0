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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::MypageBanner);
