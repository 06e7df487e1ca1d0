#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_event_image. The pictures of an event, by its resource code.
struct EventImage {
    std::string ResourceCode;
    std::string EventBannerMin;
    std::string EventTop;
    std::string EventTopBackGround;
    std::string EventLogo;

    static const ::Platform::Sqlite::RowMap<EventImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::EventImage);
