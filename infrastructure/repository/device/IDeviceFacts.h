#pragma once

#include <optional>
#include <string>

namespace VRDA::Infrastructure::Repository::Device {

// What the screens show or send of the device itself.
class IDeviceFacts {
public:
    virtual ~IDeviceFacts() = default;

    // The charge as a fraction of 1; none without a battery or when its charge cannot be read.
    virtual std::optional<float> BatteryFraction() const = 0;
    virtual std::string ModelName() const = 0;
    virtual std::string OSVersion() const = 0;
};

// The process's device facts. On a desktop: the first battery under /sys/class/power_supply (none
// on a machine without one), the board's vendor and product names, and the kernel's name and
// release.
class DeviceFacts {
public:
    DeviceFacts() = delete;

    static IDeviceFacts& Instance();
    // Makes Instance() answer facts (null: the desktop ones again) until the next reset.
    static IDeviceFacts* SetForTesting(IDeviceFacts* facts);
};

}  // namespace VRDA::Infrastructure::Repository::Device
