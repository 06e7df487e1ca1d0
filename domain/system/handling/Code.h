#pragma once

#include <cstdint>
#include <functional>

#include "domain/IValueObject.h"

namespace VRDA::Domain::System::Handling {

// An eight-digit error code. Equal only to another Code of the same value: comparing a Code
// with a plain integer does not compile, so a number can never pass for a code by accident.
class Code : public IEntityId {
public:
    constexpr explicit Code(std::int32_t value) noexcept : m_value(value) {}

    constexpr std::int32_t Value() const noexcept { return m_value; }

    friend constexpr bool operator==(const Code& a, const Code& b) noexcept { return a.m_value == b.m_value; }
    bool operator==(std::int32_t) const = delete;

private:
    std::int32_t m_value;
};

}  // namespace VRDA::Domain::System::Handling

template <>
struct std::hash<VRDA::Domain::System::Handling::Code> {
    std::size_t operator()(const VRDA::Domain::System::Handling::Code& code) const noexcept {
        return std::hash<std::int32_t>{}(code.Value());
    }
};
