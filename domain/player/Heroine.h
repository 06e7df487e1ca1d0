/*
 * Keeps the heroine's two names together, fixed once built and lent out by reference.
 */
#pragma once

#include <utility>

#include "domain/player/HeroineFirstName.h"
#include "domain/player/HeroineLastName.h"

namespace VRDA::Domain::Player {

// The names the player gave the heroine.
class Heroine {
public:
    // The family name comes first; neither name is checked here, so empty ones are kept.
    Heroine(HeroineLastName lastName, HeroineFirstName firstName)
        : m_lastName(std::move(lastName)), m_firstName(std::move(firstName)) {}

    const HeroineLastName& LastName() const noexcept { return m_lastName; }
    const HeroineFirstName& FirstName() const noexcept { return m_firstName; }

private:
    HeroineLastName m_lastName;
    HeroineFirstName m_firstName;
};

}  // namespace VRDA::Domain::Player
