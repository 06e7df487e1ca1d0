// Feeds arbitrary bytes to the save-file reader and to the seal opener. Reading may fail only with
// the documented exceptions; a record that reads writes a file that reads back as the same record.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "infrastructure/savedata/AuthKeySeal.h"
#include "infrastructure/savedata/DataFormatter.h"
#include "platform/core/Exceptions.h"

namespace {

using VRDA::Infrastructure::SaveData::AuthKeySeal;
using VRDA::Infrastructure::SaveData::Data;
using VRDA::Infrastructure::SaveData::DataFormatter;

// A seal with a key of its own, made once in a folder of the fuzzer's own.
const AuthKeySeal& Seal() {
    static const AuthKeySeal* seal = [] {
        char pattern[] = "/tmp/fuzz-seal-XXXXXX";
        const char* folder = ::mkdtemp(pattern);
        if (folder == nullptr) {
            std::abort();
        }
        auto* made = new AuthKeySeal(std::filesystem::path(folder) / "data.key");
        (void)made->Seal("make the key");
        return made;
    }();
    return *seal;
}

void Open(std::string_view text) {
    try {
        (void)Seal().Open(text);
    } catch (const Platform::InvalidOperationException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Open(text);
    Open("sealed:v1:" + std::string(text));

    Data record;
    try {
        record = DataFormatter::Deserialize(std::span(data, size));
    } catch (const Platform::Exception&) {
        return 0;
    }
    // Writing fills in what the file lacked (the version text, say), so compare from the first write on.
    const Data written = DataFormatter::Deserialize(DataFormatter::Serialize(record));
    if (!(DataFormatter::Deserialize(DataFormatter::Serialize(written)) == written)) {
        std::abort();
    }
    if (record.AuthKey) {
        Open(*record.AuthKey);
        if (Seal().Open(Seal().Seal(*record.AuthKey)) != *record.AuthKey) {
            std::abort();
        }
    }
    return 0;
}
