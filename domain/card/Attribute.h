#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "domain/valueobject/Enumeration.h"
#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// The five card attributes, with the name, colour and one-letter abbreviation the screens show.
struct Attribute {
    enum class IType : std::int32_t {
        None = 0,
        Strike = 1,
        Technical = 2,
        Vital = 3,
        Brave = 4,
    };
    using enum IType;

    static constexpr std::array Members{None, Strike, Technical, Vital, Brave};

    static constexpr IType CreateBy(std::int32_t value) {
        return ValueObject::Enumeration::CreateBy(value, Members);
    }
    static constexpr std::int32_t Value(IType member) noexcept {
        return ValueObject::Enumeration::Value(member);
    }

    struct Name final : ValueObject::OneValue<Name, std::string> {
        using OneValue::OneValue;
    };
    struct Color final : ValueObject::OneValue<Color, std::string> {
        using OneValue::OneValue;
    };
    struct AbbreviationName final : ValueObject::OneValue<AbbreviationName, std::string> {
        using OneValue::OneValue;
    };

    // The member's descriptive values, each made once, on first use.
    static const Attribute::Name& NameOf(IType member);
    static const Attribute::Color& ColorOf(IType member);
    static const Attribute::AbbreviationName& AbbreviationOf(IType member);
};

}  // namespace VRDA::Domain::Card
