#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Sns {

// Reply of GET "/sns/list/" followed by a fighter id: the conversation with that fighter.
struct SnsListGetResponse {
    struct SnsHistoriesGetRequest {
        std::int32_t SnsSpeakerType = 0;  // a SpeakerType number
        std::int32_t SnsStampId = 0;
        std::int32_t SnsFighterResponseId = 0;
        ::Platform::DateTime CreateAt;  // when the entry was sent

        bool operator==(const SnsHistoriesGetRequest&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"sns_speaker_type", &SnsHistoriesGetRequest::SnsSpeakerType},
                ::Platform::Json::Field{"sns_stamp_id", &SnsHistoriesGetRequest::SnsStampId},
                ::Platform::Json::Field{"sns_fighter_response_id",
                                        &SnsHistoriesGetRequest::SnsFighterResponseId},
                ::Platform::Json::Field{"create_at", &SnsHistoriesGetRequest::CreateAt}};
        }
    };

    std::int32_t FighterId = 0;
    std::optional<std::vector<SnsHistoriesGetRequest>> SnsHistories;

    bool operator==(const SnsListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"fighter_id", &SnsListGetResponse::FighterId},
                          ::Platform::Json::Field{"sns_histories", &SnsListGetResponse::SnsHistories}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Sns
