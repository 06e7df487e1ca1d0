#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct EventSpecialEffect;
struct EventTarget;

// Row of m_event. One time-limited event.
struct Event {
    std::int32_t EventId = 0;
    std::string EventName;
    std::int32_t StoryChapterId = 0;
    std::int32_t EventType = 0;
    ::Platform::DateTime StartAt;
    ::Platform::DateTime EndAt;
    std::string ResourceCode;

    // Not stored: filled by the cached queries after reading.
    std::vector<std::shared_ptr<const EventSpecialEffect>> EventSpecialEffects;
    std::vector<std::shared_ptr<const EventTarget>> EventTargets;

    static const ::Platform::Sqlite::RowMap<Event>& Map();
};

inline const ::Platform::Sqlite::RowMap<Event>& Event::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Event> map{
        "m_event",
        {KeyColumn("event_id", &Event::EventId), Column("event_name", &Event::EventName),
         Column("story_chapter_id", &Event::StoryChapterId), Column("event_type", &Event::EventType),
         Column("start_at", &Event::StartAt), Column("end_at", &Event::EndAt),
         Column("resource_code", &Event::ResourceCode)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
