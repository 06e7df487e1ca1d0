#pragma once

#include <cstddef>
#include <functional>

#include "domain/IValueObject.h"
#include "domain/sns/FighterId.h"
#include "domain/sns/Name.h"
#include "domain/sns/ResourceCode.h"

namespace VRDA::Domain::Sns {

// A fighter the player can talk with in the messenger.
class IFighter : public IEntity<FighterId> {
public:
    virtual const Name& FighterName() const = 0;
    // The player's partner fighter.
    virtual bool IsPartner() const = 0;
    virtual const Sns::ResourceCode& ResourceCode() const = 0;

    std::size_t GetHashCode() const { return std::hash<FighterId>{}(Id()); }
    friend bool operator==(const IFighter& left, const IFighter& right) { return left.Id() == right.Id(); }
};

}  // namespace VRDA::Domain::Sns
