#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "infrastructure/protocol/Team/TeamUpdateBattlePostRequest.h"
#include "infrastructure/protocol/Team/TeamUpdateFavoritePostRequest.h"
#include "infrastructure/protocol/Team/TeamUpdateTrainingPostRequest.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Team {

// The bodies of the three team updates, made from a team's slots, leader first. The server takes the
// entries positionally and the request carries only the filled slots, in slot order, so a filled slot
// that follows an empty one is sent one place earlier.
class TeamUpdateRequestFactory {
public:
    TeamUpdateRequestFactory() = delete;

    static inline const std::string BATTLE_CATEGORY = "battle";
    static inline const std::string TRAINING_CATEGORY = "training";
    static inline const std::string FAVORITE_CATEGORY = "favorite";
    // The client keeps one favourite team.
    static constexpr std::int32_t FAVORITE_TEAM_NUM = 1;

    // A slot without a fighter is empty and left out, whatever card uid it holds.
    static TeamUpdateBattlePostRequest CreateBattle(
        std::int32_t teamNum, std::span<const TeamUpdateBattlePostRequest::EntryPostResponse> slots);

    // A slot without a fighter is empty and left out.
    static TeamUpdateTrainingPostRequest CreateTraining(
        std::int32_t teamNum, std::span<const TeamUpdateTrainingPostRequest::EntryPostResponse> slots);

    // Always team 1, whatever number the edited team carries. A slot without a card is empty and left
    // out.
    static TeamUpdateFavoritePostRequest CreateFavorite(
        std::span<const TeamUpdateFavoritePostRequest::EntryPostResponse> slots);
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Team
