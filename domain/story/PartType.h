/*
 * Ties four kinds of story to the fixed numbers 0 to 3, with conversions in both directions and a
 * display name for each.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "domain/valueobject/Enumeration.h"
#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// The four kinds of story.
struct PartType {
    enum class IType : std::int32_t {
        MainStory = 0,
        SideStory = 1,
        CardStory = 2,
        EventStory = 3,
    };
    using enum IType;

    // A kind's display name.
    struct Name final : ValueObject::OneValue<Name, std::string> {
        using OneValue::OneValue;
    };

    // CreateBy hands this list to the shared enumeration helper, so a new kind must be added here
    // as well as to IType and NameOf.
    static constexpr std::array Members{MainStory, SideStory, CardStory, EventStory};

    static IType CreateBy(std::int32_t value) { return ValueObject::Enumeration::CreateBy(value, Members); }

    static constexpr std::int32_t Value(IType type) noexcept { return ValueObject::Enumeration::Value(type); }

    static const Name& NameOf(IType type);
};

}  // namespace VRDA::Domain::Story
