// Feeds arbitrary text to the URL helpers: parsing and resolving fail only as documented, and the
// encoders answer only the characters they promise.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Exceptions.h"
#include "platform/net/Url.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Platform::Net;
    const std::string input(reinterpret_cast<const char*>(data), size);
    // No result is an accepted answer for text that is no URL. A result must carry a port within 0
    // to 65535 and a path with at least its leading slash.
    if (const auto parts = ParseUrl(input)) {
        if (parts->port < 0 || parts->port > 65535 || parts->path.empty() || parts->path[0] != '/') {
            std::abort();
        }
    }
    // The first line feed parts base from reference: "a\nb\nc" resolves "b\nc" against "a". Input
    // without one skips resolving.
    const std::size_t split = input.find('\n');
    if (split != std::string::npos) {
        try {
            (void)ResolveUrl(input.substr(0, split), input.substr(split + 1));
        } catch (const Platform::ArgumentException&) {
        }
    }
    for (const char c : PercentEncode(input)) {
        // The percent sign is let through because it starts an escape, whose hex digits already
        // fall in the ranges above.
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~' || c == '%';
        if (!unreserved) {
            std::abort();
        }
    }
    // Padded Base64 writes four characters for each group of three bytes begun: 0 bytes give 0, 1
    // and 3 give 4, 4 give 8.
    if (Base64Encode(input).size() != (size + 2) / 3 * 4) {
        std::abort();
    }
    return 0;
}
