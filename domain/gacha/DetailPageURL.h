#pragma once

#include <string>

#include "domain/gacha/GachaGroupId.h"

namespace VRDA::Domain::Gacha {

// The address of a gacha group's rates page on the web-content server.
class DetailPageURL {
public:
    static constexpr const char* PATH = "/content/gacha-teikyou/id";

    // The web-content server's base address (a setting), PATH, then the group id in decimal.
    explicit DetailPageURL(GachaGroupId id);

    const std::string& Value() const noexcept { return m_value; }

    friend bool operator==(const DetailPageURL&, const DetailPageURL&) = default;

private:
    std::string m_value;
};

}  // namespace VRDA::Domain::Gacha
