#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "domain/IValueObject.h"
#include "domain/team/Slots.h"
#include "domain/team/TeamNumber.h"

namespace VRDA::Domain::Team {

// One of the player's teams as the server keeps it: three places of one slot kind. Teams of a kind
// are the same team when their numbers are equal, whatever their places hold; teams of different
// kinds are different types and never compare.
template <class Slot>
class ITeam : public IEntity<TeamNumber> {
public:
    virtual const std::shared_ptr<const Slot>& Leader() const = 0;
    virtual const std::shared_ptr<const Slot>& Second() const = 0;
    virtual const std::shared_ptr<const Slot>& Third() const = 0;

    std::size_t GetHashCode() const { return std::hash<TeamNumber>{}(this->Id()); }
    friend bool operator==(const ITeam& left, const ITeam& right) { return left.Id() == right.Id(); }
};

using FightTeam = ITeam<IFightTeamSlot>;
using TrainingTeam = ITeam<ITrainingTeamSlot>;
using FavoriteTeam = ITeam<IFavoriteTeamSlot>;

// Builds teams; checks nothing beyond the team number.
class TeamFactory {
public:
    TeamFactory() = delete;

    static std::shared_ptr<const FightTeam> CreateFightTeam(TeamNumber id,
                                                            std::shared_ptr<const IFightTeamSlot> leader,
                                                            std::shared_ptr<const IFightTeamSlot> second,
                                                            std::shared_ptr<const IFightTeamSlot> third);
    static std::shared_ptr<const TrainingTeam> CreateTrainingTeam(
        TeamNumber id, std::shared_ptr<const ITrainingTeamSlot> leader,
        std::shared_ptr<const ITrainingTeamSlot> second, std::shared_ptr<const ITrainingTeamSlot> third);
    static std::shared_ptr<const FavoriteTeam> CreateFavoriteTeam(
        TeamNumber id, std::shared_ptr<const IFavoriteTeamSlot> leader,
        std::shared_ptr<const IFavoriteTeamSlot> second, std::shared_ptr<const IFavoriteTeamSlot> third);

private:
    template <class Slot>
    class TeamImpl;
};

}  // namespace VRDA::Domain::Team
