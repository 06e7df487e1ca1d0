/*
 * Pairs a card id with the id of a fighter, both set once in the constructor and handed out by
 * value, with no setters.
 */
#pragma once

#include "domain/card/CardId.h"
#include "domain/fighter/FighterId.h"

namespace VRDA::Domain::Story {

// The card a card story belongs to.
class Card {
public:
    Card(Domain::Card::CardId id, Fighter::FighterId fighterId) noexcept : m_id(id), m_fighterId(fighterId) {}

    Domain::Card::CardId Id() const noexcept { return m_id; }
    Fighter::FighterId FighterId() const noexcept { return m_fighterId; }

private:
    Domain::Card::CardId m_id;
    Fighter::FighterId m_fighterId;
};

}  // namespace VRDA::Domain::Story
