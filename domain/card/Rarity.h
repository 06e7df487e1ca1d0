#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "domain/valueobject/Enumeration.h"
#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// How rare a card is. No member has the number 0.
struct Rarity {
    enum class IType : std::int32_t {
        N = 1,
        R = 2,
        SR = 3,
        SSR = 4,
    };
    using enum IType;

    static constexpr std::array Members{N, R, SR, SSR};

    static constexpr IType CreateBy(std::int32_t value) {
        return ValueObject::Enumeration::CreateBy(value, Members);
    }
    static constexpr std::int32_t Value(IType member) noexcept {
        return ValueObject::Enumeration::Value(member);
    }

    struct Name final : ValueObject::OneValue<Name, std::string> {
        using OneValue::OneValue;
    };

    // "N", "R", "SR" or "SSR", made once, on first use.
    static const Rarity::Name& NameOf(IType member);
};

}  // namespace VRDA::Domain::Card
