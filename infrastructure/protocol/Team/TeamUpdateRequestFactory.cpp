/*
 * Builds the three update bodies by one path: FilledSlots copies the filled slots, and the Create
 * method puts the category and the team number in front of them. No state is kept between calls.
 */
#include "infrastructure/protocol/Team/TeamUpdateRequestFactory.h"

#include <vector>

namespace VRDA::Infrastructure::Networking::API::Protocol::Team {

namespace {

// The slots whose key member has a value, in slot order; an empty list when none has.
template <class Entry, class Key>
std::vector<Entry> FilledSlots(std::span<const Entry> slots, Key Entry::*key) {
    std::vector<Entry> filled;
    for (const Entry& slot : slots) {
        // Tests for presence and not for the value, so a key of 0 still counts as filled.
        if ((slot.*key).has_value()) {
            filled.push_back(slot);
        }
    }
    return filled;
}

}  // namespace

TeamUpdateBattlePostRequest TeamUpdateRequestFactory::CreateBattle(
    std::int32_t teamNum, std::span<const TeamUpdateBattlePostRequest::EntryPostResponse> slots) {
    // The braces fill the members in declaration order, Category, TeamNum, Entry, so reordering
    // the struct would break this line.
    return {BATTLE_CATEGORY, teamNum,
            FilledSlots(slots, &TeamUpdateBattlePostRequest::EntryPostResponse::FighterId)};
}

TeamUpdateTrainingPostRequest TeamUpdateRequestFactory::CreateTraining(
    std::int32_t teamNum, std::span<const TeamUpdateTrainingPostRequest::EntryPostResponse> slots) {
    return {TRAINING_CATEGORY, teamNum,
            FilledSlots(slots, &TeamUpdateTrainingPostRequest::EntryPostResponse::FighterId)};
}

TeamUpdateFavoritePostRequest TeamUpdateRequestFactory::CreateFavorite(
    std::span<const TeamUpdateFavoritePostRequest::EntryPostResponse> slots) {
    return {FAVORITE_CATEGORY, FAVORITE_TEAM_NUM,
            FilledSlots(slots, &TeamUpdateFavoritePostRequest::EntryPostResponse::CardUid)};
}

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Team
