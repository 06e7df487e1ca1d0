#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "domain/system/IResult.h"
#include "domain/valueobject/Enumeration.h"
#include "domain/valueobject/OneValue.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::MyCard {

// A card's awakening stage; it only rises, up to Third.
struct Awakening {
    enum class IType : std::int32_t {
        None = 0,
        First = 1,
        Second = 2,
        Third = 3,
    };
    using enum IType;

    // A stage's name.
    struct Name final : ValueObject::OneValue<Name, std::string> {
        using OneValue::OneValue;
    };

    static constexpr std::array Members{None, First, Second, Third};

    // A number no stage has raises an argument error.
    static IType CreateBy(std::int32_t value) {
        return ValueObject::Enumeration::CreateBy<Platform::ArgumentException>(value, Members);
    }

    static constexpr std::int32_t Value(IType stage) noexcept {
        return ValueObject::Enumeration::Value(stage);
    }

    static const Name& NameOf(IType stage);

    // The next stage; Third has none and fails with 31001008.
    static System::IResult<IType> Awake(IType stage);
};

}  // namespace VRDA::Domain::MyCard
