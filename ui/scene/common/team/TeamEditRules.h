#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/team/EditCardData.h"
#include "infrastructure/data/team/FightTeamData.h"
#include "infrastructure/data/team/TrainingTeamData.h"

// What the team edit groups and the card picker decide, kept apart from their widgets so that each rule is
// a plain function of the team shown, the slot last tapped and the choice.
namespace VRDA::UI::Scene::Common::Team {

// One slot of a fight team as it would be after a change; the owner sends these in slot-list order.
struct ResultFightSlotData {
    ResultFightSlotData(std::int32_t fighterId, std::int64_t cardUid)
        : FighterId(fighterId), CardUid(cardUid) {}

    std::int32_t FighterId;  // 0 for none
    std::int64_t CardUid;    // 0 for none

    friend bool operator==(const ResultFightSlotData&, const ResultFightSlotData&) = default;
};

// The page a group opens on. Team numbers count from 1 and the list holds them in order, so the fight group
// opens on page LastEditTeamNumber - 1; a number outside the list opens the first page instead of a page that
// does not exist.
std::int32_t FightFirstPage(std::int32_t lastEditTeamNumber, std::size_t teamCount);

// The training group opens on the first team bearing the number, or on the first page when none does.
std::int32_t TrainingFirstPage(
    std::int32_t lastEditTeamNumber,
    const Infrastructure::Data::List<Infrastructure::Data::Team::TrainingTeamData>& teams);

// The number of the team on page `index`; 0 when there is no such page (no teams at all, for instance).
template <class TeamList>
std::int32_t TopTeamNum(const TeamList& teams, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= teams.size() || !teams[index]) {
        return 0;
    }
    return teams[index]->TeamNumber();
}

// The first team bearing the number, null when none does.
template <class TeamList>
auto FindTeam(const TeamList& teams, std::int32_t teamNumber) -> decltype(teams.front().get()) {
    for (const auto& team : teams) {
        if (team && team->TeamNumber() == teamNumber) {
            return team.get();
        }
    }
    return nullptr;
}

// The label over the pages: "Team" directly followed by the number.
std::string TeamLabel(std::int32_t teamNumber);

// The shown fight team after putting the fighter into the slot of order `slotNum`. Without a team there is
// nothing to change (an empty list); without an edited slot (no tap yet, or an order the team lacks) the
// team comes back unchanged.
std::vector<ResultFightSlotData> ChangedFighterTeam(const Infrastructure::Data::Team::FightTeamData* shown,
                                                    std::int32_t slotNum, std::int32_t fighterId);

// The shown fight team after putting the card into the slot of order `slotNum`: the card brings its own
// fighter. Same answers as above without a team or an edited slot.
std::vector<ResultFightSlotData> ChangedFighterCardTeam(
    const Infrastructure::Data::Team::FightTeamData* shown, std::int32_t slotNum,
    const Infrastructure::Data::Card::CardData& card);

// The shown training team's fighter ids after putting the fighter into the slot of order `slotNum`.
std::vector<std::int32_t> ChangedTrainingFighterTeam(
    const Infrastructure::Data::Team::TrainingTeamData* shown, std::int32_t slotNum, std::int32_t fighterId);

// True when no slot of the shown training team is empty. With no team shown there is nothing to start.
bool IsTrainingTeamEnable(const Infrastructure::Data::Team::TrainingTeamData* shown);

// How a value of the choice stands against the current one, for the pickers' marks.
enum class Compare { Equal, Higher, Lower };
Compare CompareValue(std::int64_t value, std::int64_t comparison);

// The cards the card picker lists for a slot, in the order it lists them. A slot with a fighter lists only
// his cards; an empty slot lists all. Cards `hasIcon` refuses are left out: the picker cannot draw them.
// Equal cards on every key keep their order in `cards`.
Infrastructure::Data::List<Infrastructure::Data::Team::EditCardData> PickerCards(
    const Infrastructure::Data::List<Infrastructure::Data::Team::EditCardData>& cards,
    const Infrastructure::Data::Team::FightTeamData::SlotData& slot,
    const std::function<bool(const Infrastructure::Data::Team::EditCardData&)>& hasIcon);

// The experience slider of a training slot: its bounds and value. A rank whose bounds meet shows full.
struct ExpSlider {
    float Min;
    float Max;
    float Value;
};
ExpSlider TrainingExpSlider(std::int64_t minExp, std::int64_t maxExp, std::int64_t nextExp);

}  // namespace VRDA::UI::Scene::Common::Team
