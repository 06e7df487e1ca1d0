#pragma once

#include <concepts>

namespace VRDA::Domain {

// A type that wraps one value and exposes it as Value(). Value types are plain structures
// without a vtable, so the interface is a compile-time one.
template <class T, class ValueType>
concept IValueObject = requires(const T& object) {
    { object.Value() } -> std::convertible_to<ValueType>;
};

// Marks the identifier types of entities.
struct IEntityId {};

// An entity, identified by its Id.
template <class EntityId>
class IEntity {
public:
    virtual ~IEntity() = default;
    virtual EntityId Id() const = 0;
};

}  // namespace VRDA::Domain
