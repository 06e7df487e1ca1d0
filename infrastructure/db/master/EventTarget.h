#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_event_target. A stage of an event; its values are not used by the client.
struct EventTarget {
    std::int32_t EventTargetId = 0;
    std::int32_t EventId = 0;
    std::int32_t StageType = 0;
    std::int32_t StageId = 0;

    static const ::Platform::Sqlite::RowMap<EventTarget>& Map();
};

inline const ::Platform::Sqlite::RowMap<EventTarget>& EventTarget::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<EventTarget> map{
        "m_event_target",
        {KeyColumn("event_target_id", &EventTarget::EventTargetId), Column("event_id", &EventTarget::EventId),
         Column("stage_type", &EventTarget::StageType), Column("stage_id", &EventTarget::StageId)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
