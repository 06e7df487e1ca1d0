/*
 * Works out, without touching any widget, which page opens first, what a team would hold after a
 * choice, which cards can be picked and how a value or an experience bar reads. The functions that
 * change a team share one shape: find the edited slot by its order, then walk the slot list once
 * and emit one entry per slot, so the result lines up with the list by position. The team passed
 * in is only read; the caller gets a new list.
 */
#include "ui/scene/common/team/TeamEditRules.h"

#include "platform/core/Seq.h"

namespace VRDA::UI::Scene::Common::Team {

namespace Data = Infrastructure::Data;
using Data::Team::EditCardData;
using Data::Team::FightTeamData;
using Data::Team::TrainingTeamData;

std::int32_t FightFirstPage(std::int32_t lastEditTeamNumber, std::size_t teamCount) {
    // Zero must be caught by the first test: it would pass the second and give page -1. With 3
    // teams, number 3 opens page 2 and number 4 opens page 0.
    if (lastEditTeamNumber < 1 || static_cast<std::size_t>(lastEditTeamNumber) > teamCount) {
        return 0;
    }
    return lastEditTeamNumber - 1;
}

// The page is the position in the list, so numbers may have gaps: for teams 2, 5 and 7, number 5
// opens page 1. A null entry never matches but still counts as a position.
std::int32_t TrainingFirstPage(std::int32_t lastEditTeamNumber, const Data::List<TrainingTeamData>& teams) {
    for (std::size_t i = 0; i < teams.size(); ++i) {
        if (teams[i] && teams[i]->TeamNumber() == lastEditTeamNumber) {
            return static_cast<std::int32_t>(i);
        }
    }
    return 0;
}

std::string TeamLabel(std::int32_t teamNumber) {
    return "Team" + std::to_string(teamNumber);
}

namespace {

// Serves fight and training teams alike. The pointer is borrowed from the team, and the first slot
// wins if two share an order.
template <class Team>
auto FindSlot(const Team& team, std::int32_t order) -> decltype(team.SlotList().front().get()) {
    for (const auto& slot : team.SlotList()) {
        if (slot && slot->Order() == order) {
            return slot.get();
        }
    }
    return nullptr;
}

std::vector<ResultFightSlotData> Unchanged(const FightTeamData& team) {
    std::vector<ResultFightSlotData> result;
    for (const auto& slot : team.SlotList()) {
        // A null slot still yields an entry, otherwise later slots would shift forward.
        result.emplace_back(slot ? slot->FighterID() : 0, slot ? slot->CardUID() : 0);
    }
    return result;
}

}  // namespace

std::vector<ResultFightSlotData> ChangedFighterTeam(const FightTeamData* shown, std::int32_t slotNum,
                                                    std::int32_t fighterId) {
    if (shown == nullptr) {
        return {};
    }
    const FightTeamData::SlotData* edited = FindSlot(*shown, slotNum);
    if (edited == nullptr) {
        return Unchanged(*shown);
    }
    std::vector<ResultFightSlotData> result;
    for (const auto& slot : shown->SlotList()) {
        if (!slot) {
            result.emplace_back(0, 0);
        } else if (slot.get() == edited) {
            // Choosing the fighter already in this slot keeps his card; a different fighter
            // arrives without one.
            result.emplace_back(fighterId, slot->FighterID() == fighterId ? slot->CardUID() : 0);
        } else if (slot->FighterID() == fighterId) {
            // The chosen fighter already stands here, so the two trade places and both lose their
            // cards: with (7, 70) and (9, 90), putting 9 in the first slot gives (9, 0) and (7,
            // 0).
            result.emplace_back(edited->FighterID(), 0);
        } else {
            result.emplace_back(slot->FighterID(), slot->CardUID());
        }
    }
    return result;
}

std::vector<ResultFightSlotData> ChangedFighterCardTeam(const FightTeamData* shown, std::int32_t slotNum,
                                                        const Data::Card::CardData& card) {
    if (shown == nullptr) {
        return {};
    }
    const FightTeamData::SlotData* edited = FindSlot(*shown, slotNum);
    if (edited == nullptr) {
        return Unchanged(*shown);
    }
    std::vector<ResultFightSlotData> result;
    for (const auto& slot : shown->SlotList()) {
        if (!slot) {
            result.emplace_back(0, 0);
        } else if (slot.get() == edited) {
            result.emplace_back(card.FighterID(), card.UID());
        } else if (slot->FighterID() == card.FighterID()) {
            // Here the displaced fighter keeps his card as he moves: with (7, 70) and (9, 90),
            // putting card 95 of fighter 9 in the first slot gives (9, 95) and (7, 70).
            result.emplace_back(edited->FighterID(), edited->CardUID());
        } else {
            result.emplace_back(slot->FighterID(), slot->CardUID());
        }
    }
    return result;
}

std::vector<std::int32_t> ChangedTrainingFighterTeam(const TrainingTeamData* shown, std::int32_t slotNum,
                                                     std::int32_t fighterId) {
    if (shown == nullptr) {
        return {};
    }
    const TrainingTeamData::SlotData* edited = FindSlot(*shown, slotNum);
    std::vector<std::int32_t> result;
    for (const auto& slot : shown->SlotList()) {
        const std::int32_t id = slot ? slot->FighterID() : 0;
        // Without an edited slot each id is copied as it is; this test also guards the uses of
        // edited below.
        if (edited == nullptr) {
            result.push_back(id);
        } else if (slot.get() == edited) {
            result.push_back(fighterId);
        } else if (id == fighterId) {
            // Trading places keeps a fighter from appearing twice: ids 3, 5, 8 with 8 put in the
            // first slot become 8, 5, 3.
            result.push_back(edited->FighterID());
        } else {
            result.push_back(id);
        }
    }
    return result;
}

bool IsTrainingTeamEnable(const TrainingTeamData* shown) {
    if (shown == nullptr) {
        return false;
    }
    for (const auto& slot : shown->SlotList()) {
        if (!slot || slot->IsEmpty()) {
            return false;
        }
    }
    return true;
}

Compare CompareValue(std::int64_t value, std::int64_t comparison) {
    // Comparing instead of subtracting cannot overflow, whatever the two values are.
    if (value < comparison) {
        return Compare::Lower;
    }
    return comparison < value ? Compare::Higher : Compare::Equal;
}

Data::List<EditCardData> PickerCards(const Data::List<EditCardData>& cards,
                                     const FightTeamData::SlotData& slot,
                                     const std::function<bool(const EditCardData&)>& hasIcon) {
    const bool anyFighter = slot.IsEmptyFighter();
    const std::int32_t fighterId = slot.FighterID();
    const auto listed = Platform::Seq::Where(cards, [&](const Data::Shared<EditCardData>& card) {
        // The null test comes first because the rest of the filter and the sort keys below
        // dereference the card. An empty hasIcon accepts every card.
        return card && (anyFighter || card->FighterID() == fighterId) && (!hasIcon || hasIcon(*card));
    });
    using Card = Data::Shared<EditCardData>;
    const auto rarity = [](const Card& c) { return static_cast<std::int32_t>(c->RarityType()); };
    const auto masterId = [](const Card& c) { return c->ID(); };
    const auto level = [](const Card& c) { return c->Level(); };
    const auto effect = [](const Card& c) { return c->EffectValue(); };
    const auto obtained = [](const Card& c) { return c->TimeStamp(); };
    if (anyFighter) {
        // With several fighters listed, cards of equal rarity are grouped by ascending fighter id
        // before the remaining keys apply: (rarity 4, fighter 2), (4, 1), (5, 3) come out as (5,
        // 3), (4, 1), (4, 2).
        return Platform::Seq::OrderByDescending(listed, rarity)
            .ThenBy([](const Card& c) { return c->FighterID(); })
            .ThenByDescending(masterId)
            .ThenByDescending(level)
            .ThenByDescending(effect)
            .ThenByDescending(obtained)
            .Items();
    }
    return Platform::Seq::OrderByDescending(listed, rarity)
        .ThenByDescending(masterId)
        .ThenByDescending(level)
        .ThenByDescending(effect)
        .ThenByDescending(obtained)
        .Items();
}

ExpSlider TrainingExpSlider(std::int64_t minExp, std::int64_t maxExp, std::int64_t nextExp) {
    // A rank whose bounds meet (the last rank, for one) has no span to divide: show it full.
    if (maxExp <= minExp) {
        return {0.0F, 1.0F, 1.0F};
    }
    // The value is the upper bound less what is still missing: bounds 100 and 300 with 50 to go
    // give 250, three quarters of the way. The subtraction is done on integers, before any
    // rounding to float.
    return {static_cast<float>(minExp), static_cast<float>(maxExp), static_cast<float>(maxExp - nextExp)};
}

}  // namespace VRDA::UI::Scene::Common::Team
