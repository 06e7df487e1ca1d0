#include <sys/utsname.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/device/IDeviceFacts.h"

namespace VRDA::Infrastructure::Repository::Device {
namespace {

namespace fs = std::filesystem;

// The first line of a small system file, without its line end; empty when it cannot be read.
std::string FirstLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) {
        return {};
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) {
        line.pop_back();
    }
    return line;
}

class DesktopDeviceFacts final : public IDeviceFacts {
public:
    explicit DesktopDeviceFacts(fs::path powerSupplies) : m_powerSupplies(std::move(powerSupplies)) {}

    std::optional<float> BatteryFraction() const override {
        std::error_code error;
        for (fs::directory_iterator it(m_powerSupplies, error), end; !error && it != end;
             it.increment(error)) {
            if (FirstLine(it->path() / "type") != "Battery") {
                continue;
            }
            const std::string capacity = FirstLine(it->path() / "capacity");
            int percent = 0;
            const char* last = capacity.data() + capacity.size();
            const auto [stop, failed] = std::from_chars(capacity.data(), last, percent);
            if (capacity.empty() || failed != std::errc() || stop != last || percent < 0 || percent > 100) {
                return std::nullopt;
            }
            return static_cast<float>(percent) / 100.0f;
        }
        return std::nullopt;
    }

    std::string ModelName() const override {
        const std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
        const std::string product = FirstLine("/sys/class/dmi/id/product_name");
        if (!vendor.empty() && !product.empty()) {
            return vendor + " " + product;
        }
        if (!product.empty() || !vendor.empty()) {
            return product.empty() ? vendor : product;
        }
        utsname names{};
        return uname(&names) == 0 ? std::string(names.machine) : std::string("unknown");
    }

    std::string OSVersion() const override {
        utsname names{};
        if (uname(&names) != 0) {
            return "unknown";
        }
        return std::string(names.sysname) + " " + names.release;
    }

private:
    fs::path m_powerSupplies;
};

LazyInstance<IDeviceFacts>& Holder() {
    static LazyInstance<IDeviceFacts> instance(
        "DeviceFacts", [] { return std::make_shared<DesktopDeviceFacts>("/sys/class/power_supply"); });
    return instance;
}

}  // namespace

IDeviceFacts& DeviceFacts::Instance() {
    return Holder().Get();
}

IDeviceFacts* DeviceFacts::SetForTesting(IDeviceFacts* facts) {
    return Holder().SetForTesting(facts);
}

}  // namespace VRDA::Infrastructure::Repository::Device
