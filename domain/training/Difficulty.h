#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// The four difficulties of a training. The domain has no conversion from a number; the repository
// maps the master data's 0 to 3 to the members in order.
struct Difficulty {
    enum class IType : std::int32_t {
        Easy = 0,
        Normal = 1,
        Hard = 2,
        Expart = 3,
    };
    using enum IType;

    struct Name final : ValueObject::OneValue<Name, std::string> {
        using OneValue::OneValue;
    };

    static constexpr std::array Members{Easy, Normal, Hard, Expart};

    // "EASY", "NORMAL", "HARD" or "EXPART", each made once on first use.
    static const Name& NameOf(IType difficulty);
};

}  // namespace VRDA::Domain::Training
