#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/item/Description.h"
#include "domain/item/EffectValue.h"
#include "domain/item/ExpirationAt.h"
#include "domain/item/ItemGroup.h"
#include "domain/item/ItemId.h"
#include "domain/item/Name.h"
#include "domain/item/Seq.h"
#include "domain/item/UseEffect.h"
#include "domain/presentbox/IPresent.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Domain::Item {

// An item as the master data defines it.
class IItem : public IEntity<ItemId>, public PresentBox::IPresent {
public:
    // The groups the item is listed in, each with its display order there.
    using GroupMap = Platform::OrderedMap<ItemGroup::IType, Seq>;

    virtual const GroupMap& Types() const = 0;
    virtual const Domain::Item::Name& Name() const = 0;
    virtual const Domain::Item::Description& Description() const = 0;
    virtual const std::shared_ptr<const IExpirationAt>& ExpirationAt() const = 0;
    virtual Domain::Item::UseEffect UseEffect() const = 0;
    virtual Domain::Item::EffectValue EffectValue() const = 0;
    // The item's icon.
    virtual const Domain::ResourceCode& ResourceCode() const = 0;

    // A master item equals any item with an equal id; a possessed item only another possessed item.
    virtual bool Equals(const IItem& other) const = 0;
    std::size_t GetHashCode() const { return std::hash<ItemId>{}(Id()); }
    friend bool operator==(const IItem& left, const IItem& right) { return left.Equals(right); }
};

}  // namespace VRDA::Domain::Item
