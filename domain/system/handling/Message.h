#pragma once

#include <string>

namespace VRDA::Domain::System::Handling {

// The optional text of a failure. An absent text and an empty one are the same here: both
// mean "no message" (HasValue is false).
class Message {
public:
    Message() = default;
    explicit Message(std::string value) : m_value(std::move(value)) {}

    const std::string& Value() const noexcept { return m_value; }
    bool HasValue() const noexcept { return !m_value.empty(); }

private:
    std::string m_value;
};

}  // namespace VRDA::Domain::System::Handling
