/*
 * Holds the concrete slots behind the three slot interfaces and the factory methods that build
 * them. Each method moves the given element pointers into a new immutable slot and returns it as
 * its interface, so callers never name the concrete class. The elements are not examined: an empty
 * place is expected as SlotElement::None, and a null pointer would be stored and handed out as
 * null.
 */
#include <utility>

#include "domain/team/Slots.h"

namespace VRDA::Domain::Team {

// Team::Fighter and Team::Card are written qualified because the getters Fighter() and Card() hide
// the plain type names inside this class.
class SlotFactory::FightTeamSlotImpl final : public IFightTeamSlot {
public:
    FightTeamSlotImpl(std::shared_ptr<const ISlotElement<Team::Fighter>> fighter,
                      std::shared_ptr<const ISlotElement<Team::Card>> card)
        : m_fighter(std::move(fighter)), m_card(std::move(card)) {}

    // The reference points at the slot's own member, so a caller that outlives the slot must copy
    // the pointer.
    const std::shared_ptr<const ISlotElement<Team::Fighter>>& Fighter() const override { return m_fighter; }
    const std::shared_ptr<const ISlotElement<Team::Card>>& Card() const override { return m_card; }

private:
    std::shared_ptr<const ISlotElement<Team::Fighter>> m_fighter;
    std::shared_ptr<const ISlotElement<Team::Card>> m_card;
};

class SlotFactory::TrainingTeamSlotImpl final : public ITrainingTeamSlot {
public:
    explicit TrainingTeamSlotImpl(std::shared_ptr<const ISlotElement<Team::Fighter>> fighter)
        : m_fighter(std::move(fighter)) {}

    const std::shared_ptr<const ISlotElement<Team::Fighter>>& Fighter() const override { return m_fighter; }

private:
    std::shared_ptr<const ISlotElement<Team::Fighter>> m_fighter;
};

class SlotFactory::FavoriteTeamSlotImpl final : public IFavoriteTeamSlot {
public:
    explicit FavoriteTeamSlotImpl(std::shared_ptr<const ISlotElement<Favorite>> card)
        : m_card(std::move(card)) {}

    const std::shared_ptr<const ISlotElement<Favorite>>& Card() const override { return m_card; }

private:
    std::shared_ptr<const ISlotElement<Favorite>> m_card;
};

// Fighter and card are independent: either may be the empty form while the other is filled, and no
// pairing is checked.
std::shared_ptr<const IFightTeamSlot> SlotFactory::CreateFightTeamSlot(
    std::shared_ptr<const ISlotElement<Team::Fighter>> fighter,
    std::shared_ptr<const ISlotElement<Team::Card>> card) {
    return std::make_shared<const FightTeamSlotImpl>(std::move(fighter), std::move(card));
}

std::shared_ptr<const ITrainingTeamSlot> SlotFactory::CreateTrainingTeamSlot(
    std::shared_ptr<const ISlotElement<Team::Fighter>> fighter) {
    return std::make_shared<const TrainingTeamSlotImpl>(std::move(fighter));
}

std::shared_ptr<const IFavoriteTeamSlot> SlotFactory::CreateFavoriteTeamSlot(
    std::shared_ptr<const ISlotElement<Favorite>> card) {
    return std::make_shared<const FavoriteTeamSlotImpl>(std::move(card));
}

}  // namespace VRDA::Domain::Team
