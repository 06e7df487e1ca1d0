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

inline const ::Platform::Sqlite::RowMap<EventImage>& EventImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<EventImage> map{
        "m_event_image",
        {KeyColumn("resource_code", &EventImage::ResourceCode),
         Column("event_banner_min", &EventImage::EventBannerMin), Column("event_top", &EventImage::EventTop),
         Column("event_top_back_ground", &EventImage::EventTopBackGround),
         Column("event_logo", &EventImage::EventLogo)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
