#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "domain/valueobject/Enumeration.h"
#include "domain/valueobject/OneValue.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Campaign {

// The kind of bonus a campaign gives.
struct Attribute {
    enum class IType : std::int32_t {
        ExpUp = 1,
        FriendshipUp = 2,
        FightStarUp = 3,
        LimitBreakItemUp = 4,
    };
    using enum IType;

    // A kind's display name.
    struct Name final : ValueObject::OneValue<Name, std::string> {
        using OneValue::OneValue;
    };

    static constexpr std::array Members{ExpUp, FriendshipUp, FightStarUp, LimitBreakItemUp};

    // A number no kind has is broken master data: an invalid-operation error.
    static IType CreateBy(std::int32_t value) {
        return ValueObject::Enumeration::CreateBy<Platform::InvalidOperationException>(value, Members);
    }

    static constexpr std::int32_t Value(IType attribute) noexcept {
        return ValueObject::Enumeration::Value(attribute);
    }

    static const Name& NameOf(IType attribute);
};

}  // namespace VRDA::Domain::Campaign
