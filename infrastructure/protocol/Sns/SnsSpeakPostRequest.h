#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Sns {

// Body of POST "/sns/speak": the player's stamp first, then one entry per reply of the fighter.
struct SnsSpeakPostRequest {
    // An entry to store; it carries its delay where the stored entries carry their time.
    struct SnsHistoriesGetRequest {
        std::int32_t SnsSpeakerType = 0;        // 1 for the player's entry, 2 for the fighter's
        std::int32_t SnsStampId = 0;            // the player's stamp; 0 in the fighter's entries
        std::int32_t SnsFighterResponseId = 0;  // 0 in the player's entry
        std::int32_t ResponseSeconds = 0;       // 0 for the player, then 1, 2, 3, ... for the replies

        bool operator==(const SnsHistoriesGetRequest&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"sns_speaker_type", &SnsHistoriesGetRequest::SnsSpeakerType},
                ::Platform::Json::Field{"sns_stamp_id", &SnsHistoriesGetRequest::SnsStampId},
                ::Platform::Json::Field{"sns_fighter_response_id",
                                        &SnsHistoriesGetRequest::SnsFighterResponseId},
                ::Platform::Json::Field{"response_seconds", &SnsHistoriesGetRequest::ResponseSeconds}};
        }
    };

    std::int32_t FighterId = 0;
    std::optional<std::vector<SnsHistoriesGetRequest>> SnsHistories;

    bool operator==(const SnsSpeakPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"fighter_id", &SnsSpeakPostRequest::FighterId},
                          ::Platform::Json::Field{"sns_histories", &SnsSpeakPostRequest::SnsHistories}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Sns
