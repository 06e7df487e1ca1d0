/*
 * Two forms of an item's expiry: one compares a fixed date with the game clock, the other never
 * expires and is shared by all its users.
 */
#include "domain/item/ExpirationAt.h"

#include "domain/system/Datetime.h"

namespace VRDA::Domain::Item {

class ExpirationAt::LimitedImpl final : public IExpirationAt {
public:
    explicit LimitedImpl(::Platform::DateTime value) : m_value(value) {}

    // The clock is read on each call, so the answer can change while the object lives; at exactly
    // m_value the item has not yet expired.
    bool IsExpired() const override { return System::Datetime::Now() > m_value; }
    ::Platform::DateTime Value() const override { return m_value; }

private:
    ::Platform::DateTime m_value;
};

class ExpirationAt::UnlimitedImpl final : public IExpirationAt {
public:
    bool IsExpired() const override { return false; }
    ::Platform::DateTime Value() const override { return ::Platform::DateTime::MaxValue(); }
};

std::shared_ptr<const IExpirationAt> ExpirationAt::CreateLimited(::Platform::DateTime value) {
    return std::make_shared<const LimitedImpl>(value);
}

const std::shared_ptr<const IExpirationAt>& ExpirationAt::Unlimited() {
    static const std::shared_ptr<const IExpirationAt> unlimited = std::make_shared<const UnlimitedImpl>();
    return unlimited;
}

}  // namespace VRDA::Domain::Item
