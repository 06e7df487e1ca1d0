#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/Event.h"

namespace VRDA::Infrastructure::DB::Component {

// Every event, whatever its dates, with its special effects and its target stages.
class EventEx {
public:
    EventEx() = delete;

    static Rows<Master::Event> FetchEvents(const DatabaseHandle& connection);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
