#pragma once

#include "domain/fighter/FighterId.h"
#include "domain/mycard/CardId.h"
#include "domain/team/Fighter.h"

namespace VRDA::Domain::Team {

// An owned card together with the fighter it is set on. No equality of its own.
class Card {
public:
    Card(MyCard::CardId id, Domain::Fighter::FighterId fighterId) noexcept : m_id(id), m_fighter(fighterId) {}

    MyCard::CardId Id() const noexcept { return m_id; }
    const Team::Fighter& Fighter() const noexcept { return m_fighter; }

private:
    MyCard::CardId m_id;
    Team::Fighter m_fighter;
};

}  // namespace VRDA::Domain::Team
