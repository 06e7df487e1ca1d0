#pragma once

#include "domain/fighter/FighterId.h"

namespace VRDA::Domain::Team {

// A fighter standing in a team.
class Fighter {
public:
    explicit Fighter(Domain::Fighter::FighterId id) noexcept : m_id(id) {}

    Domain::Fighter::FighterId Id() const noexcept { return m_id; }

    // Equal to another team fighter with the same id; never to a bare fighter id.
    friend bool operator==(const Fighter& left, const Fighter& right) noexcept {
        return left.m_id == right.m_id;
    }

private:
    Domain::Fighter::FighterId m_id;
};

}  // namespace VRDA::Domain::Team
