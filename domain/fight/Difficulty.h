#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "domain/valueobject/Enumeration.h"
#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fight {

// How hard a fight is, with the name the fight list shows.
struct Difficulty {
    enum class IType : std::int32_t {
        Easy = 0,
        Normal = 1,
        Hard = 2,
        Expart = 3,
    };
    using enum IType;

    static constexpr std::array Members{Easy, Normal, Hard, Expart};

    static constexpr IType CreateBy(std::int32_t value) {
        return ValueObject::Enumeration::CreateBy(value, Members);
    }
    static constexpr std::int32_t Value(IType member) noexcept {
        return ValueObject::Enumeration::Value(member);
    }

    struct Name final : ValueObject::OneValue<Name, std::string> {
        using OneValue::OneValue;
    };

    // "EASY", "NORMAL", "HARD" or "EXPART", made once, on first use.
    static const Difficulty::Name& NameOf(IType member);
};

}  // namespace VRDA::Domain::Fight
