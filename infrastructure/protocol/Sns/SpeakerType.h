#pragma once

#include <cstdint>

namespace VRDA::Infrastructure::Networking::API::Protocol::Sns {

// Who wrote a conversation entry, as "sns_speaker_type" carries it (a plain int32 in the records).
// It counts from 1, unlike the domain's own speaker numbering, which never goes on the wire.
enum class SpeakerType : std::int32_t {
    Player = 1,
    Fighter = 2,
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Sns
