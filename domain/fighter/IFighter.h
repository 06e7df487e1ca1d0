#pragma once

#include <cstddef>
#include <memory>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/fighter/Agility.h"
#include "domain/fighter/Attack.h"
#include "domain/fighter/FighterId.h"
#include "domain/fighter/HP.h"
#include "domain/fighter/Name.h"
#include "domain/fighter/Rank.h"
#include "domain/fighter/Skill.h"

namespace VRDA::Domain::Fighter {

// What every kind of fighter has: the master fighter, the player's own fighters and the
// fighters of a fight. Skills are shared objects and may be absent.
class IFighter : public IEntity<FighterId> {
public:
    virtual const Fighter::Name& Name() const = 0;
    virtual const Fighter::Name& FullName() const = 0;
    virtual Fighter::Rank Rank() const = 0;
    virtual Fighter::Rank MaxRank() const = 0;
    virtual Fighter::HP HP() const = 0;
    virtual Fighter::Attack Attack() const = 0;
    virtual Fighter::Agility Agility() const = 0;
    virtual const std::shared_ptr<const Skill>& Skill1() const = 0;
    virtual const std::shared_ptr<const Skill>& Skill2() const = 0;
    virtual const Domain::ResourceCode& ResourceCode() const = 0;

    // Entity equality: each kind of fighter says which other fighters it equals (by id, and
    // only fighters of its own kind).
    virtual bool Equals(const IFighter& other) const = 0;
    std::size_t GetHashCode() const { return std::hash<FighterId>{}(Id()); }

    friend bool operator==(const IFighter& left, const IFighter& right) { return left.Equals(right); }
};

}  // namespace VRDA::Domain::Fighter
