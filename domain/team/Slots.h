#pragma once

#include <memory>

#include "domain/team/Card.h"
#include "domain/team/Favorite.h"
#include "domain/team/Fighter.h"
#include "domain/team/SlotElement.h"

// The places of a team, one kind per kind of team.
namespace VRDA::Domain::Team {

// A fighter and the owned card it fights with.
class IFightTeamSlot {
public:
    virtual ~IFightTeamSlot() = default;
    virtual const std::shared_ptr<const ISlotElement<Team::Fighter>>& Fighter() const = 0;
    virtual const std::shared_ptr<const ISlotElement<Team::Card>>& Card() const = 0;
};

// A fighter of a training team.
class ITrainingTeamSlot {
public:
    virtual ~ITrainingTeamSlot() = default;
    virtual const std::shared_ptr<const ISlotElement<Team::Fighter>>& Fighter() const = 0;
};

// A card of the favorite team.
class IFavoriteTeamSlot {
public:
    virtual ~IFavoriteTeamSlot() = default;
    virtual const std::shared_ptr<const ISlotElement<Favorite>>& Card() const = 0;
};

class SlotFactory {
public:
    SlotFactory() = delete;

    static std::shared_ptr<const IFightTeamSlot> CreateFightTeamSlot(
        std::shared_ptr<const ISlotElement<Team::Fighter>> fighter,
        std::shared_ptr<const ISlotElement<Team::Card>> card);
    static std::shared_ptr<const ITrainingTeamSlot> CreateTrainingTeamSlot(
        std::shared_ptr<const ISlotElement<Team::Fighter>> fighter);
    static std::shared_ptr<const IFavoriteTeamSlot> CreateFavoriteTeamSlot(
        std::shared_ptr<const ISlotElement<Favorite>> card);

private:
    class FightTeamSlotImpl;
    class TrainingTeamSlotImpl;
    class FavoriteTeamSlotImpl;
};

}  // namespace VRDA::Domain::Team
