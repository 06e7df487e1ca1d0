#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform::Device {

// The machine's names as the screens and the server are told them.
class DeviceInfo {
public:
    // The maker and product from the DMI tables ("LENOVO 20XW"), or "unknown".
    static std::string Model();
    // The kernel's name and release from uname ("Linux 6.1.0-18-amd64").
    static std::string OperatingSystem();

    // Tests read a folder laid out like /sys/class/dmi/id; none puts the real one back.
    static void SetDmiRootForTesting(std::optional<std::filesystem::path> root);
};

}  // namespace Platform::Device
