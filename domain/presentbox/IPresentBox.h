/*
 * Gives a present-box entry a read-only interface, templated on the kind of present, and a factory
 * that builds the entries. The implementation is a private class of the factory, so other code
 * gets entries from Create and reads them through the interface. An entry is handed out as a
 * pointer to const and has no setters, so a changed state, such as being received, needs a new
 * entry. Equality and hash both rest on the id alone, which keeps the two in agreement.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "domain/IValueObject.h"
#include "domain/presentbox/AcquiredAt.h"
#include "domain/presentbox/Description.h"
#include "domain/presentbox/ExpireAt.h"
#include "domain/presentbox/IPresent.h"
#include "domain/presentbox/PresentBoxId.h"
#include "domain/presentbox/ReceivedAt.h"
#include "domain/reward/Quantity.h"

namespace VRDA::Domain::PresentBox {

// One present-box entry: a present with its quantity, why it was sent, when it arrived, and when it
// expires and was received.
template <class TPresent = IPresent>
class IPresentBox : public IEntity<PresentBoxId> {
public:
    virtual Reward::Quantity Quantity() const = 0;
    // The present itself.
    virtual const std::shared_ptr<const TPresent>& Entity() const = 0;
    // The return type needs its namespace, because inside the class the bare name means this
    // method. The reference returned here, like those of the other accessors, points into the
    // entry and must not outlive it.
    virtual const PresentBox::Description& Description() const = 0;
    virtual PresentBox::AcquiredAt AcquiredAt() const = 0;
    virtual const PresentBox::ExpireAt& ExpireAt() const = 0;
    virtual const PresentBox::ReceivedAt& ReceivedAt() const = 0;

    // Hashes only the id, as operator== compares only the id; a change to one must be made to the
    // other, or equal entries would get different hashes.
    std::size_t GetHashCode() const { return std::hash<PresentBoxId>{}(Id()); }
};

// Entries are the same entry when their ids are equal, whatever presents they hold.
template <class Left, class Right>
bool operator==(const IPresentBox<Left>& left, const IPresentBox<Right>& right) {
    // Left and Right may differ, so an entry typed on items and one typed on cards compare equal
    // when both have id 5.
    return left.Id() == right.Id();
}

template <class TPresent = IPresent>
class PresentBoxFactory {
public:
    PresentBoxFactory() = delete;

    static std::shared_ptr<const IPresentBox<TPresent>> Create(PresentBoxId id, Reward::Quantity quantity,
                                                               std::shared_ptr<const TPresent> type,
                                                               PresentBox::Description description,
                                                               PresentBox::AcquiredAt acquiredAt,
                                                               PresentBox::ExpireAt expireAt,
                                                               PresentBox::ReceivedAt receivedAt) {
        // The argument called type is the present itself and becomes the entry's Entity. A null
        // pointer is stored as it is and comes back from Entity as null.
        return std::make_shared<const PresentBoxImpl>(id, quantity, std::move(type), std::move(description),
                                                      acquiredAt, std::move(expireAt), std::move(receivedAt));
    }

private:
    class PresentBoxImpl final : public IPresentBox<TPresent> {
    public:
        PresentBoxImpl(PresentBoxId id, Reward::Quantity quantity, std::shared_ptr<const TPresent> entity,
                       PresentBox::Description description, PresentBox::AcquiredAt acquiredAt,
                       PresentBox::ExpireAt expireAt, PresentBox::ReceivedAt receivedAt)
            : m_id(id),
              m_quantity(quantity),
              m_entity(std::move(entity)),
              m_description(std::move(description)),
              m_acquiredAt(acquiredAt),
              m_expireAt(std::move(expireAt)),
              m_receivedAt(std::move(receivedAt)) {}

        PresentBoxId Id() const override { return m_id; }
        Reward::Quantity Quantity() const override { return m_quantity; }
        const std::shared_ptr<const TPresent>& Entity() const override { return m_entity; }
        const PresentBox::Description& Description() const override { return m_description; }
        PresentBox::AcquiredAt AcquiredAt() const override { return m_acquiredAt; }
        const PresentBox::ExpireAt& ExpireAt() const override { return m_expireAt; }
        const PresentBox::ReceivedAt& ReceivedAt() const override { return m_receivedAt; }

    private:
        PresentBoxId m_id;
        Reward::Quantity m_quantity;
        // Shared ownership: the present lives at least as long as the entry that holds it.
        std::shared_ptr<const TPresent> m_entity;
        PresentBox::Description m_description;
        PresentBox::AcquiredAt m_acquiredAt;
        PresentBox::ExpireAt m_expireAt;
        PresentBox::ReceivedAt m_receivedAt;
    };
};

}  // namespace VRDA::Domain::PresentBox
