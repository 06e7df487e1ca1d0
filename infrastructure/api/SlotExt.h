#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "domain/playablefighter/IFighter.h"
#include "domain/team/Slots.h"
#include "infrastructure/data/team/FavoriteCardEditData.h"
#include "infrastructure/data/team/FightTeamData.h"
#include "infrastructure/data/team/TrainingTeamData.h"

namespace VRDA::Infrastructure::Api {

// The domain's team slots as the team screens' slot records; order is 1 leader, 2 second, 3 third.
struct SlotExt {
    using Fighters = std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>>;

    // The fighter's HP, attack and agility come from fighters. A fighter missing there keeps its id
    // with zero values, so the slot still shows who stands in it.
    static std::shared_ptr<const Data::Team::FightTeamData::SlotData> Convert(
        const Domain::Team::IFightTeamSlot& slot, const Fighters& fighters, std::int32_t order);
    // The given state for a card, Before for an empty slot.
    static std::shared_ptr<const Data::Team::FavoriteCardEditData::SlotData> Convert(
        const Domain::Team::IFavoriteTeamSlot& slot, std::int32_t order,
        Data::Team::FavoriteCardEditData::SlotData::AwakeningState state);
    // The state the slot stores.
    static std::shared_ptr<const Data::Team::FavoriteCardEditData::SlotData> Convert(
        const Domain::Team::IFavoriteTeamSlot& slot, std::int32_t order);
    static std::shared_ptr<const Data::Team::TrainingTeamData::SlotData> Convert(
        const Domain::Team::ITrainingTeamSlot& slot, std::int32_t order);
};

}  // namespace VRDA::Infrastructure::Api
