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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Event);
