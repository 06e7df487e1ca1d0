#pragma once

#include <memory>

#include "domain/event/IEvent.h"
#include "infrastructure/db/master/Event.h"

namespace VRDA::Infrastructure::DB::Master {

class EventExt {
public:
    EventExt() = delete;

    // The event as the domain knows it; the event_type number passes unchanged.
    static std::shared_ptr<const Domain::Event::IEvent> Convert(const Event& masterEvent);
};

}  // namespace VRDA::Infrastructure::DB::Master
