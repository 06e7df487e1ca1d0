#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::MyPage {

// One favourite card on the home screen, with its fighter's unlocked voices; held by the home reply
// and the voice reply.
struct CharacterGetResponse {
    struct VoiceGetResponse {
        std::int32_t VoiceId = 0;

        bool operator==(const VoiceGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"voice_id", &VoiceGetResponse::VoiceId}};
        }
    };

    std::int32_t FighterId = 0;
    std::int32_t TotalFavoritePoints = 0;  // the fighter's friendship points
    std::int32_t CardId = 0;
    std::int32_t CardGraphic = 0;  // 0 before awakening, 1 after
    std::optional<std::vector<VoiceGetResponse>> Voices;

    bool operator==(const CharacterGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"fighter_id", &CharacterGetResponse::FighterId},
            ::Platform::Json::Field{"total_favorite_points", &CharacterGetResponse::TotalFavoritePoints},
            ::Platform::Json::Field{"card_id", &CharacterGetResponse::CardId},
            ::Platform::Json::Field{"card_graphic", &CharacterGetResponse::CardGraphic},
            ::Platform::Json::Field{"voices", &CharacterGetResponse::Voices}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::MyPage
