#pragma once

#include <cstddef>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/card/Attribute.h"
#include "domain/fight/stage/StageId.h"

namespace VRDA::Domain::Fight::Stage {

// Where a fight takes place: its attribute (allies of that attribute start with some special
// gauge) and its pictures.
class IStage : public IEntity<StageId> {
public:
    virtual Card::Attribute::IType Attribute() const = 0;
    virtual const Domain::ResourceCode& ResourceCode() const = 0;

    // Two stages are the same stage when their ids are equal.
    bool Equals(const IStage& other) const { return Id() == other.Id(); }
    std::size_t GetHashCode() const { return std::hash<StageId>{}(Id()); }
    friend bool operator==(const IStage& left, const IStage& right) { return left.Equals(right); }
};

}  // namespace VRDA::Domain::Fight::Stage
