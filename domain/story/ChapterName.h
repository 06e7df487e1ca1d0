#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// A chapter's title.
struct ChapterName final : ValueObject::OneValue<ChapterName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
