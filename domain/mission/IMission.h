#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "domain/IValueObject.h"
#include "domain/mission/Achievement.h"
#include "domain/mission/Attribute.h"
#include "domain/mission/LimitDateTime.h"
#include "domain/mission/MissionId.h"
#include "domain/mission/Reward.h"
#include "domain/mission/State.h"
#include "domain/mission/Title.h"

namespace VRDA::Domain::Mission {

// A goal the server tracks for the player, with its progress, deadline and reward.
class IMission : public IEntity<MissionId> {
public:
    virtual Mission::Attribute::IType Attribute() const = 0;
    virtual const Title& MissionTitle() const = 0;
    virtual State Status() const = 0;
    virtual const std::shared_ptr<const Mission::Reward::IType>& Reward() const = 0;
    virtual Mission::LimitDateTime LimitDateTime() const = 0;
    // The progress so far and the target.
    virtual Achievement Achieved() const = 0;
    virtual Achievement Desired() const = 0;
    // True when the mission is Completed, its deadline has not passed by the game clock and its
    // progress has reached its target.
    virtual bool CanReceive() const = 0;

    std::size_t GetHashCode() const { return std::hash<MissionId>{}(Id()); }
    friend bool operator==(const IMission& left, const IMission& right) { return left.Id() == right.Id(); }
};

class MissionFactory {
public:
    MissionFactory() = delete;

    static std::shared_ptr<const IMission> Create(MissionId id, Mission::Attribute::IType attribute,
                                                  Title missionTitle, State status,
                                                  std::shared_ptr<const Mission::Reward::IType> reward,
                                                  Mission::LimitDateTime limitDateTime, Achievement achieved,
                                                  Achievement desired);

private:
    class MissionImpl;
};

}  // namespace VRDA::Domain::Mission
