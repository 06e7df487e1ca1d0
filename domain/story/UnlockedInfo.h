#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// The text that tells the player what unlocks a chapter or an episode.
struct UnlockedInfo final : ValueObject::OneValue<UnlockedInfo, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
