/*
 * Builds plain events and active events as shared objects that cannot be changed afterwards. A
 * template base stores what both kinds have in common and overrides the getters of whichever
 * interface it is given, so the plain event adds nothing and the active one adds only the player's
 * standing, the fight's end and the point rewards. The factories pass their arguments on without
 * checks of their own. Two answers of the active event are worked out at each call: the next
 * reward from the stored list, and whether a fight is on from the stored end and the game clock.
 */
#include <utility>

#include "domain/event/IEvent.h"
#include "domain/system/Datetime.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Event {
namespace {

// What both kinds of event hold.
template <class Kind>
class EventBase : public Kind {
public:
    EventBase(EventId id, Event::StartAt startAt, Event::EndAt endAt, Event::EventType eventType,
              Domain::ResourceCode resourceCode)
        : m_id(id),
          m_startAt(startAt),
          m_endAt(endAt),
          m_eventType(eventType),
          m_resourceCode(std::move(resourceCode)) {}

    EventId Id() const override { return m_id; }
    Event::StartAt StartAt() const override { return m_startAt; }
    Event::EndAt EndAt() const override { return m_endAt; }
    Event::EventType EventType() const override { return m_eventType; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

private:
    EventId m_id;
    Event::StartAt m_startAt;
    Event::EndAt m_endAt;
    Event::EventType m_eventType;
    Domain::ResourceCode m_resourceCode;
};

}  // namespace

class EventFactory::EventImpl final : public EventBase<IEvent> {
public:
    using EventBase::EventBase;
};

std::shared_ptr<const IEvent> EventFactory::Create(EventId id, Event::StartAt startAt, Event::EndAt endAt,
                                                   Event::EventType eventType,
                                                   Domain::ResourceCode resourceCode) {
    return std::make_shared<const EventImpl>(id, startAt, endAt, eventType, std::move(resourceCode));
}

class ActiveEventFactory::ActiveEventImpl final : public EventBase<IActiveEvent> {
public:
    ActiveEventImpl(EventId id, Event::StartAt startAt, Event::EndAt endAt, Event::EventType eventType,
                    Rank currentRank, Point currentPoint, Point nextPoint,
                    std::optional<Event::OutbreakEndAt> outbreakEndAt, std::vector<PointReward> pointRewards,
                    Domain::ResourceCode resourceCode)
        : EventBase(id, startAt, endAt, eventType, std::move(resourceCode)),
          m_currentRank(currentRank),
          m_currentPoint(currentPoint),
          m_nextPoint(nextPoint),
          m_outbreakEndAt(outbreakEndAt),
          m_pointRewards(std::move(pointRewards)) {}

    Rank CurrentRank() const override { return m_currentRank; }
    Point CurrentPoint() const override { return m_currentPoint; }
    Point NextPoint() const override { return m_nextPoint; }
    const std::optional<Event::OutbreakEndAt>& OutbreakEndAt() const override { return m_outbreakEndAt; }
    const std::vector<PointReward>& PointRewards() const override { return m_pointRewards; }

    // With rewards requiring 100, 300 and 500, a next point of 300 gives the second, 0 gives the
    // third, and 200 matches none and throws.
    const PointReward& NextPointReward() const override {
        const PointReward* found = nullptr;
        if (m_nextPoint.Value() != 0) {
            for (const PointReward& reward : m_pointRewards) {
                // The match is exact, not "at least", and the first equal requirement in list
                // order wins.
                if (reward.Require() == m_nextPoint) {
                    found = &reward;
                    break;
                }
            }
        } else {
            // The last of the rewards ordered by requirement: of equal ones the last held.
            for (const PointReward& reward : m_pointRewards) {
                // The null test comes first so that the first reward is taken without reading
                // through a null pointer. With requirements 100, 500, 500 the >= moves on to the
                // third.
                if (found == nullptr || reward.Require().Value() >= found->Require().Value()) {
                    found = &reward;
                }
            }
        }
        // Reached when the list is empty, or when a next point other than 0 equals no reward's
        // requirement.
        if (found == nullptr) {
            throw ::Platform::InvalidOperationException("Sequence contains no matching element");
        }
        // The reference points into m_pointRewards, so it must not outlive this event.
        return *found;
    }

    // Without an end the clock is not read and the answer is false. The comparison is strict: a
    // fight ending exactly now is already over. The answer can turn from true to false on the same
    // object as time passes.
    bool ExistsOutbreak() const override {
        return m_outbreakEndAt.has_value() && *m_outbreakEndAt > System::Datetime::Now();
    }

private:
    Rank m_currentRank;
    Point m_currentPoint;
    Point m_nextPoint;
    std::optional<Event::OutbreakEndAt> m_outbreakEndAt;
    std::vector<PointReward> m_pointRewards;
};

std::shared_ptr<const IActiveEvent> ActiveEventFactory::Create(
    EventId id, Event::StartAt startAt, Event::EndAt endAt, Event::EventType eventType, Rank currentRank,
    Point currentPoint, Point nextPoint, std::optional<Event::OutbreakEndAt> outbreakEndAt,
    std::vector<PointReward> pointRewards, Domain::ResourceCode resourceCode) {
    return std::make_shared<const ActiveEventImpl>(id, startAt, endAt, eventType, currentRank, currentPoint,
                                                   nextPoint, outbreakEndAt, std::move(pointRewards),
                                                   std::move(resourceCode));
}

}  // namespace VRDA::Domain::Event
