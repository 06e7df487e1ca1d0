#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// An episode's title.
struct EpisodeName final : ValueObject::OneValue<EpisodeName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
