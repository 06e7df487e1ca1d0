/*
 * Builds the immutable teams behind ITeam, with one class template serving all three slot kinds.
 * The template is defined here and is private to TeamFactory, so the three Create methods below
 * are the ones that instantiate it. Each passes the number and three slots through unchanged, and
 * the result is shared as a pointer to const.
 */
#include <utility>

#include "domain/team/ITeam.h"

namespace VRDA::Domain::Team {

// Hash and equality come from ITeam and use Id() alone. Two fight teams numbered 2 with different
// leaders therefore compare equal, so a changed line-up can't be detected with ==.
template <class Slot>
class TeamFactory::TeamImpl final : public ITeam<Slot> {
public:
    // The three slots share one type, so swapping two arguments still compiles and silently
    // changes who leads.
    TeamImpl(TeamNumber id, std::shared_ptr<const Slot> leader, std::shared_ptr<const Slot> second,
             std::shared_ptr<const Slot> third)
        : m_id(id), m_leader(std::move(leader)), m_second(std::move(second)), m_third(std::move(third)) {}

    TeamNumber Id() const override { return m_id; }
    const std::shared_ptr<const Slot>& Leader() const override { return m_leader; }
    const std::shared_ptr<const Slot>& Second() const override { return m_second; }
    const std::shared_ptr<const Slot>& Third() const override { return m_third; }

private:
    TeamNumber m_id;
    // Stored as given; a null slot stays null and is returned as such by its getter.
    std::shared_ptr<const Slot> m_leader;
    std::shared_ptr<const Slot> m_second;
    std::shared_ptr<const Slot> m_third;
};

std::shared_ptr<const FightTeam> TeamFactory::CreateFightTeam(TeamNumber id,
                                                              std::shared_ptr<const IFightTeamSlot> leader,
                                                              std::shared_ptr<const IFightTeamSlot> second,
                                                              std::shared_ptr<const IFightTeamSlot> third) {
    return std::make_shared<const TeamImpl<IFightTeamSlot>>(id, std::move(leader), std::move(second),
                                                            std::move(third));
}

std::shared_ptr<const TrainingTeam> TeamFactory::CreateTrainingTeam(
    TeamNumber id, std::shared_ptr<const ITrainingTeamSlot> leader,
    std::shared_ptr<const ITrainingTeamSlot> second, std::shared_ptr<const ITrainingTeamSlot> third) {
    return std::make_shared<const TeamImpl<ITrainingTeamSlot>>(id, std::move(leader), std::move(second),
                                                               std::move(third));
}

std::shared_ptr<const FavoriteTeam> TeamFactory::CreateFavoriteTeam(
    TeamNumber id, std::shared_ptr<const IFavoriteTeamSlot> leader,
    std::shared_ptr<const IFavoriteTeamSlot> second, std::shared_ptr<const IFavoriteTeamSlot> third) {
    return std::make_shared<const TeamImpl<IFavoriteTeamSlot>>(id, std::move(leader), std::move(second),
                                                               std::move(third));
}

}  // namespace VRDA::Domain::Team
