/*
 * Stores the eight values of an item and implements the getters that read them. The class derives
 * from the interface it is given, so an implementation such as ItemImpl inherits both the
 * interface and the storage in one step. Equals is not implemented here, so a derived class has to
 * supply it before it can be created.
 */
#pragma once

#include <memory>
#include <utility>

#include "domain/item/IItem.h"

namespace VRDA::Domain::Item::detail {

// What master and possessed items both hold, and its getters; Interface is the item interface
// an implementation answers.
template <class Interface>
class ItemFields : public Interface {
public:
    ItemFields(ItemId id, IItem::GroupMap types, Domain::Item::Name name,
               Domain::Item::Description description, std::shared_ptr<const IExpirationAt> expirationAt,
               Domain::Item::UseEffect useEffect, Domain::Item::EffectValue effectValue,
               Domain::ResourceCode resourceCode)
        : m_id(id),
          m_types(std::move(types)),
          m_name(std::move(name)),
          m_description(std::move(description)),
          m_expirationAt(std::move(expirationAt)),
          m_useEffect(useEffect),
          m_effectValue(effectValue),
          m_resourceCode(std::move(resourceCode)) {}

    ItemId Id() const override { return m_id; }
    // The getters that return references point into this object, so a caller must keep the item
    // alive while using them or take a copy.
    const IItem::GroupMap& Types() const override { return m_types; }
    const Domain::Item::Name& Name() const override { return m_name; }
    const Domain::Item::Description& Description() const override { return m_description; }
    const std::shared_ptr<const IExpirationAt>& ExpirationAt() const override { return m_expirationAt; }
    Domain::Item::UseEffect UseEffect() const override { return m_useEffect; }
    Domain::Item::EffectValue EffectValue() const override { return m_effectValue; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

private:
    ItemId m_id;
    IItem::GroupMap m_types;
    // The types are written with Domain::Item:: because getters such as Name and Description hide
    // the types of the same name inside this class.
    Domain::Item::Name m_name;
    Domain::Item::Description m_description;
    std::shared_ptr<const IExpirationAt> m_expirationAt;
    Domain::Item::UseEffect m_useEffect;
    Domain::Item::EffectValue m_effectValue;
    Domain::ResourceCode m_resourceCode;
};

}  // namespace VRDA::Domain::Item::detail
