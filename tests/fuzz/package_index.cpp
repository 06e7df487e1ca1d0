// Feeds arbitrary bytes to the package reader, twice: as they come (which the CRC check mostly
// refuses) and with the CRC made right, so the index and the bodies behind it are reached. Reading
// may fail only with the package format's own exception.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/assets/Hash128.h"
#include "platform/assets/PackageFormat.h"

namespace {

void ReadAll(const std::vector<std::uint8_t>& bytes) {
    try {
        const auto index = Platform::Assets::PackageIndex::Read(bytes);
        for (const auto& entry : index.Entries()) {
            try {
                const auto body = index.ReadBody(bytes, entry);
                if (body.size() != entry.size) {
                    __builtin_trap();
                }
            } catch (const Platform::Assets::PackageFormatException&) {
            }
            if (index.Find(entry.name) == nullptr) {
                __builtin_trap();
            }
        }
    } catch (const Platform::Assets::PackageFormatException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    ReadAll(bytes);
    if (bytes.size() >= 12) {
        const std::uint32_t crc = Platform::Assets::Crc32(std::span(bytes).subspan(12));
        std::memcpy(bytes.data() + 8, &crc, 4);
        ReadAll(bytes);
    }
    return 0;
}
