/*
 * Builds the player's own standing in an event: Create puts the three values into one shared
 * object without setters, so a changed standing needs a new object.
 */
#include "domain/event/IPlayer.h"

namespace VRDA::Domain::Event {

class PlayerFactory::PlayerImpl final : public IPlayer {
public:
    PlayerImpl(Point acquired, Event::Rank rank, Point nextTargetPoint) noexcept
        : m_acquired(acquired), m_rank(rank), m_nextTargetPoint(nextTargetPoint) {}

    Point Acquired() const override { return m_acquired; }
    Event::Rank Rank() const override { return m_rank; }
    Point NextTargetPoint() const override { return m_nextTargetPoint; }

private:
    Point m_acquired;
    Event::Rank m_rank;
    Point m_nextTargetPoint;
};

// The target is not compared with the points acquired; both are stored as they come.
std::shared_ptr<const IPlayer> PlayerFactory::Create(Point acquired, Event::Rank rank,
                                                     Point nextTargetPoint) {
    return std::make_shared<const PlayerImpl>(acquired, rank, nextTargetPoint);
}

}  // namespace VRDA::Domain::Event
