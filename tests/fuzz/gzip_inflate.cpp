// Feeds arbitrary bytes to gzip inflation, which may fail only with FormatException and never past
// its bound; and compresses them, which must inflate back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Exceptions.h"
#include "platform/net/Gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace Gzip = Platform::Net::Gzip;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    constexpr std::size_t Bound = 1 << 20;
    try {
        if (Gzip::Inflate(bytes, Bound).size() > Bound) {
            std::abort();
        }
    } catch (const Platform::FormatException&) {
    }
    if (Gzip::Inflate(Gzip::Compress(bytes), size) != bytes) {
        std::abort();
    }
    return 0;
}
