/*
 * Turns the slots of fight, favorite and training teams into the slot data of their views. Each
 * conversion first asks ValueOf whether the slot holds anything, and then fills in ids and figures
 * or the values of an empty slot. The order passes through unchanged.
 */
#include "infrastructure/api/SlotExt.h"

#include "domain/fighter/HPExt.h"
#include "domain/team/Card.h"
#include "domain/team/Favorite.h"
#include "domain/team/Fighter.h"
#include "domain/team/SlotElement.h"

namespace VRDA::Infrastructure::Api {
namespace {

using Data::Team::FavoriteCardEditData;

// Answers null both for a null pointer and for an element that is not an ISome. The result points
// into the element, so it is valid only while that element lives.
template <class Element>
const Element* ValueOf(const std::shared_ptr<const Domain::Team::ISlotElement<Element>>& element) {
    const auto* some = dynamic_cast<const Domain::Team::ISome<Element>*>(element.get());
    return some ? &some->Value() : nullptr;
}

}  // namespace

// The slot supplies the ids, while the figures come from the matching entry in fighters.
std::shared_ptr<const Data::Team::FightTeamData::SlotData> SlotExt::Convert(
    const Domain::Team::IFightTeamSlot& slot, const Fighters& fighters, std::int32_t order) {
    using SlotData = Data::Team::FightTeamData::SlotData;
    const auto* fighter = ValueOf(slot.Fighter());
    // Without a fighter the slot counts as empty, and its card is not looked at.
    if (!fighter) {
        return std::make_shared<const SlotData>(order);
    }
    const auto* card = ValueOf(slot.Card());
    const std::int64_t cardUid = card ? card->Id().Value() : 0;
    for (const auto& each : fighters) {
        // Null entries are skipped, and the first match wins.
        if (each && each->Id() == fighter->Id()) {
            return std::make_shared<const SlotData>(order, each->Id().Value(),
                                                    Domain::Fighter::IntValue(each->HP()),
                                                    each->Attack().Value(), each->Agility().Value(), cardUid);
        }
    }
    // A fighter absent from the list keeps its place: fighter 7 with card 30 gives id 7, three
    // zero figures and card 30.
    return std::make_shared<const SlotData>(order, fighter->Id().Value(), 0, 0, 0, cardUid);
}

std::shared_ptr<const FavoriteCardEditData::SlotData> SlotExt::Convert(
    const Domain::Team::IFavoriteTeamSlot& slot, std::int32_t order,
    FavoriteCardEditData::SlotData::AwakeningState state) {
    const auto* card = ValueOf(slot.Card());
    // An empty slot is reported as Before with id 0, whatever state was passed in.
    if (!card) {
        return std::make_shared<const FavoriteCardEditData::SlotData>(
            order, 0, FavoriteCardEditData::SlotData::AwakeningState::Before);
    }
    return std::make_shared<const FavoriteCardEditData::SlotData>(order, card->Id().Value(), state);
}

std::shared_ptr<const FavoriteCardEditData::SlotData> SlotExt::Convert(
    const Domain::Team::IFavoriteTeamSlot& slot, std::int32_t order) {
    const auto* card = ValueOf(slot.Card());
    // The card is tested first, so an empty slot never reaches IsDisplayAwaken.
    const auto state = card && card->IsDisplayAwaken()
                           ? FavoriteCardEditData::SlotData::AwakeningState::After
                           : FavoriteCardEditData::SlotData::AwakeningState::Before;
    return Convert(slot, order, state);
}

std::shared_ptr<const Data::Team::TrainingTeamData::SlotData> SlotExt::Convert(
    const Domain::Team::ITrainingTeamSlot& slot, std::int32_t order) {
    // An empty slot gets the fighter id 0.
    const auto* fighter = ValueOf(slot.Fighter());
    return std::make_shared<const Data::Team::TrainingTeamData::SlotData>(
        order, fighter ? fighter->Id().Value() : 0);
}

}  // namespace VRDA::Infrastructure::Api
