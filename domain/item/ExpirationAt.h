#pragma once

#include <memory>

#include "platform/core/DateTime.h"

namespace VRDA::Domain::Item {

// When an item stops being usable.
class IExpirationAt {
public:
    virtual ~IExpirationAt() = default;

    virtual bool IsExpired() const = 0;
    virtual ::Platform::DateTime Value() const = 0;
};

class ExpirationAt {
public:
    ExpirationAt() = delete;

    // Expired once the game clock is strictly later than value.
    static std::shared_ptr<const IExpirationAt> CreateLimited(::Platform::DateTime value);
    // Never expires; its value is the largest date. One shared instance.
    static const std::shared_ptr<const IExpirationAt>& Unlimited();

private:
    class LimitedImpl;
    class UnlimitedImpl;
};

}  // namespace VRDA::Domain::Item
