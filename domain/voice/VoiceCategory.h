#pragma once

#include <cstdint>

namespace VRDA::Domain::Voice {

// Where a voice line is heard.
enum class VoiceCategory : std::int32_t {
    Mypage = 0,
    Relationship = 1,
    Battle = 2,
    Album = 3,
    Other = 4,
};

}  // namespace VRDA::Domain::Voice
