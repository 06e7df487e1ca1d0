// Feeds arbitrary bytes to the JSON reader and to the decoding of a few real reply shapes. Reading may
// fail only with the codec's own exceptions; whatever decodes must encode and decode back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "infrastructure/protocol/Error/ErrorFormatters.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/Row/RowFormatters.h"
#include "platform/core/Exceptions.h"
#include "platform/json/Reader.h"

namespace {

using VRDA::Infrastructure::Networking::JsonSerializer;
namespace Row = VRDA::Infrastructure::Networking::API::Protocol::Row;
namespace Error = VRDA::Infrastructure::Networking::API::Protocol::Error;

template <class T>
using ListOf = std::optional<std::vector<T>>;

// Reads every value of the text, trying the kinds one after another as a caller that does not know
// the shape would.
void Walk(Platform::Json::Value& value) {
    if (value.TryReadNull()) {
        return;
    }
    try {
        Platform::Json::ObjectReader object = value.ReadObject();
        std::string_view name;
        Platform::Json::Value member;
        while (object.Next(name, member)) {
            if (!name.empty() && name[0] == 'x') {
                continue;  // leave some values to be skipped unread
            }
            Walk(member);
        }
        return;
    } catch (const Platform::FormatException&) {
    }
    try {
        Platform::Json::ArrayReader array = value.ReadArray();
        Platform::Json::Value item;
        while (array.Next(item)) {
            Walk(item);
        }
        return;
    } catch (const Platform::FormatException&) {
    }
    try {
        (void)value.ReadString();
        return;
    } catch (const Platform::FormatException&) {
    }
    try {
        (void)value.ReadInt32();
        return;
    } catch (const Platform::Exception&) {
    }
    (void)value.ReadBool();
}

template <class T>
void RoundTrip(std::string_view text) {
    std::optional<T> decoded;
    try {
        decoded = JsonSerializer::Deserialize<T>(text);
    } catch (const Platform::FormatException&) {
        return;
    } catch (const Platform::OverflowException&) {
        return;
    } catch (const Platform::InvalidOperationException&) {
        return;
    }
    std::string encoded = JsonSerializer::Serialize(*decoded);
    // Texts that are not UTF-8 were refused by the reader, so encoding changes nothing.
    if (!(JsonSerializer::Deserialize<T>(encoded) == *decoded) ||
        JsonSerializer::Serialize(*decoded) != encoded) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    {
        Platform::Json::Reader reader;
        try {
            Platform::Json::Value root = reader.Parse(text);
            Walk(root);
        } catch (const Platform::Exception&) {
        }
    }
    RoundTrip<ListOf<Row::RCardInfoRow>>(text);
    RoundTrip<Row::RUserRow>(text);
    RoundTrip<ListOf<Row::EMissionProgressRow>>(text);
    RoundTrip<std::optional<Row::RewardRow>>(text);
    RoundTrip<Row::EAlbumCardRow>(text);
    RoundTrip<Error::VersionFilterResponse>(text);
    RoundTrip<ListOf<std::int64_t>>(text);
    return 0;
}
