/*
 * Builds the model name from two DMI files and the system name from uname, answering "unknown"
 * when there is nothing to report. The DMI folder's path is copied under the mutex and the files
 * are read after its release.
 */
#include "platform/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <mutex>

namespace Platform::Device {

namespace {
std::mutex g_mutex;
std::optional<std::filesystem::path> g_dmiRoot;

std::string ReadTrimmed(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line))
        return {};
    const auto end = line.find_last_not_of(" \t\r\n");
    const auto start = line.find_first_not_of(" \t");
    // A blank line has no end and gives an empty string. For two spaces, abc and a space, start is
    // 2 and end is 4, so three characters are kept.
    return end == std::string::npos ? std::string() : line.substr(start, end - start + 1);
}
}  // namespace

std::string DeviceInfo::Model() {
    std::filesystem::path root;
    {
        std::lock_guard lock(g_mutex);
        root = g_dmiRoot.value_or("/sys/class/dmi/id");
    }
    const std::string vendor = ReadTrimmed(root / "sys_vendor");
    const std::string product = ReadTrimmed(root / "product_name");
    if (vendor.empty() && product.empty())
        return "unknown";
    // One of the two is empty here, so joining them yields the other without a stray space.
    if (vendor.empty() || product.empty())
        return vendor + product;
    return vendor + " " + product;
}

std::string DeviceInfo::OperatingSystem() {
    utsname names{};
    if (uname(&names) != 0)
        return "unknown";
    return std::string(names.sysname) + " " + names.release;
}

void DeviceInfo::SetDmiRootForTesting(std::optional<std::filesystem::path> root) {
    std::lock_guard lock(g_mutex);
    g_dmiRoot = std::move(root);
}

}  // namespace Platform::Device
