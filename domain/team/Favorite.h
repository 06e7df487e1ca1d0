#pragma once

#include "domain/mycard/CardId.h"

namespace VRDA::Domain::Team {

// An owned card of the favorite team, and whether the home screen shows its awakened picture.
class Favorite {
public:
    Favorite(MyCard::CardId id, bool isDisplayAwaken) noexcept
        : m_id(id), m_isDisplayAwaken(isDisplayAwaken) {}

    MyCard::CardId Id() const noexcept { return m_id; }
    bool IsDisplayAwaken() const noexcept { return m_isDisplayAwaken; }

private:
    MyCard::CardId m_id;
    bool m_isDisplayAwaken;
};

}  // namespace VRDA::Domain::Team
