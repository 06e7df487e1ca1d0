#pragma once

#include <cstdint>
#include <tuple>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Sns {

// One stored conversation entry. The index, list and speak replies each declare their own entry
// record of this one shape; Reply keeps the three apart, so each has a formatter of its own.
template <class Reply>
struct SnsHistoryRecord {
    std::int32_t SnsSpeakerType = 0;        // a SpeakerType number
    std::int32_t SnsStampId = 0;            // the player's stamp, in the player's entries
    std::int32_t SnsFighterResponseId = 0;  // the master fighter response, in the fighter's entries
    ::Platform::DateTime CreateAt;          // when the entry was sent

    bool operator==(const SnsHistoryRecord&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"sns_speaker_type", &SnsHistoryRecord::SnsSpeakerType},
            ::Platform::Json::Field{"sns_stamp_id", &SnsHistoryRecord::SnsStampId},
            ::Platform::Json::Field{"sns_fighter_response_id", &SnsHistoryRecord::SnsFighterResponseId},
            ::Platform::Json::Field{"create_at", &SnsHistoryRecord::CreateAt}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Sns
