#pragma once

#include <cstddef>
#include <functional>

#include "domain/IValueObject.h"
#include "domain/sns/EndAt.h"
#include "domain/sns/ResourceCode.h"
#include "domain/sns/StampId.h"
#include "domain/sns/StartAt.h"

namespace VRDA::Domain::Sns {

// A stamp of the master data, with the period in which it may be sent.
class IStamp : public IEntity<StampId> {
public:
    virtual const Sns::ResourceCode& ResourceCode() const = 0;
    virtual Sns::StartAt StartAt() const = 0;
    virtual Sns::EndAt EndAt() const = 0;

    std::size_t GetHashCode() const { return std::hash<StampId>{}(Id()); }
    friend bool operator==(const IStamp& left, const IStamp& right) { return left.Id() == right.Id(); }
};

}  // namespace VRDA::Domain::Sns
