#pragma once

#include <memory>

#include "domain/event/Point.h"
#include "domain/event/Rank.h"

namespace VRDA::Domain::Event {

// A player's standing in an event.
class IUser {
public:
    virtual ~IUser() = default;
    virtual Point Acquired() const = 0;
    virtual Event::Rank Rank() const = 0;
};

// The player's own standing, with the points of the next target.
class IPlayer : public IUser {
public:
    virtual Point NextTargetPoint() const = 0;
};

class PlayerFactory {
public:
    PlayerFactory() = delete;

    static std::shared_ptr<const IPlayer> Create(Point acquired, Event::Rank rank, Point nextTargetPoint);

private:
    class PlayerImpl;
};

}  // namespace VRDA::Domain::Event
