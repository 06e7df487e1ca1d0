#pragma once

#include <cstdint>

namespace VRDA::Domain::Story {

// How much of an episode is voiced.
enum class VoiceType : std::int32_t {
    Part = 0,
    Full = 1,
};

namespace VoiceTypeExt {

constexpr bool IsFull(VoiceType type) noexcept {
    return type == VoiceType::Full;
}

}  // namespace VoiceTypeExt
}  // namespace VRDA::Domain::Story
