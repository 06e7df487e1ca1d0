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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::EventTarget);
