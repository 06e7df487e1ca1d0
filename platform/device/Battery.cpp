/*
 * Answers battery questions from the small text files of the kernel's power-supply folder. Each
 * query looks for the battery anew and then reads one file from its folder, so nothing is cached
 * and a battery that comes or goes is noticed at the next call. Level is derived from Percent, and
 * a missing battery or file ends as the unknown value.
 */
#include "platform/device/Battery.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace Platform::Device {

namespace {

std::mutex g_mutex;
std::optional<std::filesystem::path> g_root;

// Returns a copy taken under the lock, so the files are read without holding it.
std::filesystem::path Root() {
    std::lock_guard lock(g_mutex);
    return g_root.value_or("/sys/class/power_supply");
}

// None when the file cannot be opened or is empty. Comparing none with a word is simply false,
// which the type and status checks rely on.
std::optional<std::string> ReadLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line))
        return std::nullopt;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

// The first battery's folder, in name order so the answer does not depend on the listing.
std::optional<std::filesystem::path> FindBattery() {
    std::error_code error;
    std::vector<std::filesystem::path> supplies;
    // With the error code, a folder that cannot be opened gives an empty loop and so no battery.
    for (const auto& entry : std::filesystem::directory_iterator(Root(), error))
        supplies.push_back(entry.path());
    std::sort(supplies.begin(), supplies.end());
    for (const auto& supply : supplies) {
        if (ReadLine(supply / "type") == "Battery")
            return supply;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> Battery::Percent() {
    const auto battery = FindBattery();
    if (!battery)
        return std::nullopt;
    const auto text = ReadLine(*battery / "capacity");
    int value = 0;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc())
        return std::nullopt;
    if (value < 0 || value > 100)
        return std::nullopt;
    // A reading of 0 is reported as 1, so Level then gives 0.01.
    return std::max(value, 1);
}

float Battery::Level() {
    const auto percent = Percent();
    return percent ? static_cast<float>(*percent) / 100.0f : -1.0f;
}

BatteryStatus Battery::Status() {
    const auto battery = FindBattery();
    if (!battery)
        return BatteryStatus::Unknown;
    const auto status = ReadLine(*battery / "status");
    if (status == "Charging")
        return BatteryStatus::Charging;
    if (status == "Discharging")
        return BatteryStatus::Discharging;
    if (status == "Not charging")
        return BatteryStatus::NotCharging;
    if (status == "Full")
        return BatteryStatus::Full;
    return BatteryStatus::Unknown;
}

void Battery::SetRootForTesting(std::optional<std::filesystem::path> root) {
    std::lock_guard lock(g_mutex);
    g_root = std::move(root);
}

}  // namespace Platform::Device
