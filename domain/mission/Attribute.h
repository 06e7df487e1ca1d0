#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "domain/valueobject/Enumeration.h"
#include "domain/valueobject/OneValue.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Mission {

// The categories of missions.
struct Attribute {
    enum class IType : std::int32_t {
        Begginer = 1,
        Daily = 2,
        Main = 3,
        Event = 4,
    };
    using enum IType;

    // A category's display name.
    struct Name final : ValueObject::OneValue<Name, std::string> {
        using OneValue::OneValue;
    };

    // The order CreateBy tries them in.
    static constexpr std::array Members{Main, Daily, Begginer, Event};

    // A number no category has raises an invalid-operation error.
    static IType CreateBy(std::int32_t value) {
        return ValueObject::Enumeration::CreateBy<Platform::InvalidOperationException>(value, Members);
    }

    static constexpr std::int32_t Value(IType attribute) noexcept {
        return ValueObject::Enumeration::Value(attribute);
    }

    static const Name& NameOf(IType attribute);
};

}  // namespace VRDA::Domain::Mission
