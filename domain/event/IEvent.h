#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/event/EndAt.h"
#include "domain/event/EventId.h"
#include "domain/event/EventType.h"
#include "domain/event/OutbreakEndAt.h"
#include "domain/event/Point.h"
#include "domain/event/Rank.h"
#include "domain/event/Rewards.h"
#include "domain/event/StartAt.h"

namespace VRDA::Domain::Event {

// A time-limited event.
class IEvent : public IEntity<EventId> {
public:
    virtual Event::StartAt StartAt() const = 0;
    virtual Event::EndAt EndAt() const = 0;
    virtual Event::EventType EventType() const = 0;
    virtual const Domain::ResourceCode& ResourceCode() const = 0;

    // An event equals any event with the same id, the running one with the player's standing too.
    std::size_t GetHashCode() const { return std::hash<EventId>{}(Id()); }
    friend bool operator==(const IEvent& left, const IEvent& right) { return left.Id() == right.Id(); }
};

// The running event with the player's standing in it.
class IActiveEvent : public IEvent {
public:
    // 0 while the player has no rank yet.
    virtual Rank CurrentRank() const = 0;
    virtual Point CurrentPoint() const = 0;
    // The points of the next point reward; 0 when all are reached.
    virtual Point NextPoint() const = 0;
    // The end of the intruder fight in progress.
    virtual const std::optional<Event::OutbreakEndAt>& OutbreakEndAt() const = 0;
    virtual const std::vector<PointReward>& PointRewards() const = 0;
    // The first point reward requiring NextPoint; when NextPoint is 0, the one requiring the most
    // (shown as reached). An event without such a reward has none: asking raises an
    // InvalidOperationException, so callers ask only for events with point rewards.
    virtual const PointReward& NextPointReward() const = 0;
    // An intruder fight is on: its end is later than the game clock's now.
    virtual bool ExistsOutbreak() const = 0;
};

class EventFactory {
public:
    EventFactory() = delete;

    static std::shared_ptr<const IEvent> Create(EventId id, Event::StartAt startAt, Event::EndAt endAt,
                                                Event::EventType eventType,
                                                Domain::ResourceCode resourceCode);

private:
    class EventImpl;
};

class ActiveEventFactory {
public:
    ActiveEventFactory() = delete;

    static std::shared_ptr<const IActiveEvent> Create(EventId id, Event::StartAt startAt, Event::EndAt endAt,
                                                      Event::EventType eventType, Rank currentRank,
                                                      Point currentPoint, Point nextPoint,
                                                      std::optional<Event::OutbreakEndAt> outbreakEndAt,
                                                      std::vector<PointReward> pointRewards,
                                                      Domain::ResourceCode resourceCode);

private:
    class ActiveEventImpl;
};

}  // namespace VRDA::Domain::Event
