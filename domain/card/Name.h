#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// A card's full name, which begins with its bracketed title.
struct Name final : ValueObject::OneValue<Name, std::string> {
    using OneValue::OneValue;

    // The title: the text from the first "[" through the first "]" after it, brackets included.
    // A name without such a pair has an empty title.
    std::string CrowName() const {
        const std::string& text = Value();
        const auto open = text.find('[');
        if (open == std::string::npos) {
            return {};
        }
        const auto close = text.find(']', open);
        if (close == std::string::npos) {
            return {};
        }
        return text.substr(open, close - open + 1);
    }
};

}  // namespace VRDA::Domain::Card
