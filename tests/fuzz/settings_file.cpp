// Feeds arbitrary bytes to the settings reader as the user's settings file: it never fails, and a
// value it gives is of the setting's type.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/AppSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace {

// The path is made on the first call and kept for the whole run, so each input overwrites the same
// file. The pattern must be a writable array, since mkdtemp replaces its X's in place. The path
// object is never freed, so the reference returned stays valid until the process ends.
const std::filesystem::path& File() {
    static const std::filesystem::path* file = [] {
        char pattern[] = "/tmp/fuzz-settings-XXXXXX";
        const char* folder = ::mkdtemp(pattern);
        if (folder == nullptr) {
            std::abort();
        }
        return new std::filesystem::path(std::filesystem::path(folder) / "settings.toml");
    }();
    return *file;
}

// One integer, one boolean and one floating setting, with keys of two, one and three parts, so
// each input is read as each type and at each depth.
constexpr Platform::Setting<std::int64_t> Count{"a.b", 3};
constexpr Platform::Setting<bool> Flag{"flag", false};
constexpr Platform::Setting<double> Ratio{"x.y.z", 0.5};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        // The inner block closes the stream, which flushes the bytes to disk before the settings
        // are read; trunc drops what a longer earlier input left.
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::filesystem::permissions(File(), std::filesystem::perms(0600));
    // Nothing here catches, so an exception from loading or from a Get ends the process and is
    // reported.
    const Platform::Settings settings({std::filesystem::path(), File()});
    (void)settings.Get(Platform::AppSettings::API_BASE_URL);
    (void)settings.Get(Platform::AppSettings::SIGNING_SALT);
    (void)settings.Get(Count);
    (void)settings.Get(Flag);
    (void)settings.Get(Ratio);
    return 0;
}
