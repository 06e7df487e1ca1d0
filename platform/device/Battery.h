#pragma once

#include <filesystem>
#include <optional>

namespace Platform::Device {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

// The battery as the kernel's power-supply class reports it: the first supply of type
// "Battery". A machine without one (a desktop) reads as unknown.
class Battery {
public:
    // 0..1, or -1 when unknown.
    static float Level();
    // 1..100, or none when unknown.
    static std::optional<int> Percent();
    static BatteryStatus Status();

    // Tests read a folder laid out like /sys/class/power_supply; none puts the real one back.
    static void SetRootForTesting(std::optional<std::filesystem::path> root);
};

}  // namespace Platform::Device
