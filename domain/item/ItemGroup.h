/*
 * Defines the groups of items, with conversion from number to group and back and a display name
 * for each. IItem uses IType as the key of its group map.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "domain/valueobject/Enumeration.h"
#include "domain/valueobject/OneValue.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Item {

// The tabs an item is listed under.
struct ItemGroup {
    // These numbers are what CreateBy accepts and Value returns, so renumbering a group changes
    // how existing numbers are read.
    enum class IType : std::int32_t {
        All = 1,
        Consumption = 2,
        Enhancement = 3,
        Present = 4,
        TpRecover = 5,
        FpRecover = 6,
        Ticket = 7,
        Dumbbell = 8,
        GrowthCard = 9,
    };
    using enum IType;

    // A group's display name.
    struct Name final : ValueObject::OneValue<Name, std::string> {
        using OneValue::OneValue;
    };

    // CreateBy checks numbers against this list, so a new enumerator must be added here as well.
    static constexpr std::array Members{All,       Consumption, Enhancement, Present,   TpRecover,
                                        FpRecover, Ticket,      Dumbbell,    GrowthCard};

    // A number no group has raises an invalid-operation error.
    static IType CreateBy(std::int32_t value) {
        return ValueObject::Enumeration::CreateBy<Platform::InvalidOperationException>(value, Members);
    }

    // The reverse of CreateBy: Value(Ticket) is 7, and CreateBy(7) gives Ticket.
    static constexpr std::int32_t Value(IType group) noexcept {
        return ValueObject::Enumeration::Value(group);
    }

    static const Name& NameOf(IType group);
};

}  // namespace VRDA::Domain::Item
