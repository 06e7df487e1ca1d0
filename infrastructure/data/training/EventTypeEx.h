#pragma once

#include "domain/event/EventType.h"
#include "infrastructure/data/training/EventBannerData.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Data::Training {

struct EventTypeEx {
    // The banner kind of an event type; the list has no banner for any other type and raises an
    // invalid-operation error.
    static EventBannerData::Event Convert(Domain::Event::EventType type) {
        switch (type) {
            case Domain::Event::EventType::ChallengerEvent:
                return EventBannerData::Event::ChallengerEvent;
            case Domain::Event::EventType::DropEvent:
                return EventBannerData::Event::DropEvent;
            default:
                throw Platform::InvalidOperationException();
        }
    }
};

}  // namespace VRDA::Infrastructure::Data::Training
