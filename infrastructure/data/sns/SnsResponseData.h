#pragma once

#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Sns {

// A fighter's answer as text or stamp. No operation answers it yet.
class SnsResponseData final {
public:
    SnsResponseData(std::string message, std::string stampResourceId)
        : m_message(std::move(message)), m_stampResourceId(std::move(stampResourceId)) {}

    const std::string& Message() const noexcept { return m_message; }
    const std::string& StampResourceID() const noexcept { return m_stampResourceId; }

private:
    std::string m_message;
    std::string m_stampResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Sns
