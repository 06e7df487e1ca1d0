/*
 * Converts the save record to MessagePack bytes and back. Writing emits a map with text keys, in
 * which absent values become nil. Reading unpacks the bytes under size limits, then walks the maps
 * by key, so the order of keys does not matter, unknown keys are skipped and missing ones leave
 * the zero value. Both directions must agree on key spellings and value types, and a value of the
 * wrong type fails the whole read instead of giving a partial record.
 */
#include "infrastructure/savedata/DataFormatter.h"

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include <array>
#include <limits>
#include <string_view>

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::SaveData {
namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;
using Platform::DateTime;
using Platform::TimeSpan;

// MessagePack reserves extension type -1 for timestamps; ReadTimestamp refuses other types.
constexpr std::int8_t TIMESTAMP_EXT = -1;
constexpr std::int64_t TICKS_PER_SECOND = TimeSpan::TicksPerSecond;

void PackString(Packer& packer, std::string_view text) {
    packer.pack_str(static_cast<std::uint32_t>(text.size()));
    packer.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
}

// Nil keeps an absent text apart from an empty one, and ReadOptionalString restores the
// difference.
void PackOptionalString(Packer& packer, const std::optional<std::string>& text) {
    if (text) {
        PackString(packer, *text);
    } else {
        packer.pack_nil();
    }
}

// The header fixes the number of elements, so pack must write exactly one value per call;
// otherwise the values after the array would be misread. An absent list becomes nil, an empty one
// an array of size 0.
template <class T, class Pack>
void PackOptionalArray(Packer& packer, const std::optional<std::vector<T>>& values, Pack pack) {
    if (!values) {
        packer.pack_nil();
        return;
    }
    packer.pack_array(static_cast<std::uint32_t>(values->size()));
    for (const T& value : *values) {
        pack(value);
    }
}

// Writes the lowest bytes of value, highest first: 0x1234 in two bytes gives 0x12 at shift 8, then
// 0x34 at shift 0.
void PackBigEndian(std::string& out, std::uint64_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

// The MessagePack timestamp of the instant, in its shortest form.
void PackTimestamp(Packer& packer, DateTime value) {
    const std::int64_t sinceEpoch = value.ToUniversalTime().Ticks() - DateTime::UnixEpochTicks;
    std::int64_t seconds = sinceEpoch / TICKS_PER_SECOND;
    std::int64_t remainder = sinceEpoch % TICKS_PER_SECOND;
    // Division truncates towards zero, so an instant before 1970 can leave a negative remainder,
    // while the format wants nanoseconds that count forward. One tick before the epoch gives
    // seconds 0 and remainder -1, which becomes second -1 plus 999,999,900 nanoseconds.
    if (remainder < 0) {
        remainder += TICKS_PER_SECOND;
        --seconds;
    }
    // A tick is 100 nanoseconds, so the product stays below 1,000,000,000 and fits 32 bits.
    const auto nanoseconds = static_cast<std::uint32_t>(remainder * 100);
    std::string body;
    // The 4-byte form has no room for a fraction or a sign, so it takes only whole seconds that
    // fit an unsigned 32-bit number.
    if (nanoseconds == 0 && seconds >= 0 && seconds <= 0xFFFFFFFFLL) {
        PackBigEndian(body, static_cast<std::uint64_t>(seconds), 4);
    } else if (seconds >= 0 && seconds < (1LL << 34)) {
        // Nanoseconds need 30 bits and take the upper part, seconds the lower 34; together they
        // fill the 64 bits exactly.
        PackBigEndian(
            body, (static_cast<std::uint64_t>(nanoseconds) << 34) | static_cast<std::uint64_t>(seconds), 8);
    } else {
        // The 12-byte form puts the nanoseconds first and then the seconds in two's complement, so
        // dates before 1970 survive. The default UpdateAt, MinValue, is one of them.
        PackBigEndian(body, nanoseconds, 4);
        PackBigEndian(body, static_cast<std::uint64_t>(seconds), 8);
    }
    packer.pack_ext(body.size(), TIMESTAMP_EXT);
    packer.pack_ext_body(body.data(), static_cast<std::uint32_t>(body.size()));
}

// ---- reading ----

[[noreturn]] void Malformed(const char* what) {
    throw Platform::FormatException(std::string("save file: ") + what);
}

// Nil and a wrong type raise different exceptions: InvalidOperationException for nil,
// FormatException for the rest. This holds for the nested maps too, so a nil volume fails the
// whole read.
const msgpack::object_map& ExpectMap(const msgpack::object& object) {
    if (object.type == msgpack::type::NIL) {
        throw Platform::InvalidOperationException("typecode is null, struct not supported");
    }
    if (object.type != msgpack::type::MAP) {
        Malformed("a map was expected");
    }
    return object.via.map;
}

// The view points into the unpacked object and is valid only while Deserialize's handle lives.
std::string_view KeyOf(const msgpack::object& key) {
    if (key.type != msgpack::type::STR) {
        Malformed("a map key is not a string");
    }
    return {key.via.str.ptr, key.via.str.size};
}

std::int64_t ReadInteger(const msgpack::object& object, std::int64_t min, std::int64_t max) {
    std::int64_t value;
    // MessagePack keeps non-negative and negative integers as separate types, whatever signed
    // width they were packed with. The unsigned value is checked before the cast, which could
    // otherwise turn a huge number negative.
    if (object.type == msgpack::type::POSITIVE_INTEGER) {
        if (object.via.u64 > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            throw Platform::OverflowException("save file: an integer is out of range");
        }
        value = static_cast<std::int64_t>(object.via.u64);
    } else if (object.type == msgpack::type::NEGATIVE_INTEGER) {
        value = object.via.i64;
    } else {
        Malformed("an integer was expected");
    }
    // This applies the caller's range: 2147483648 fits 64 bits but throws OverflowException when
    // it comes through ReadInt32, so no value is silently cut.
    if (value < min || value > max) {
        throw Platform::OverflowException("save file: an integer is out of range");
    }
    return value;
}

std::int32_t ReadInt32(const msgpack::object& object) {
    return static_cast<std::int32_t>(ReadInteger(object, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

bool ReadBool(const msgpack::object& object) {
    if (object.type != msgpack::type::BOOLEAN) {
        Malformed("a boolean was expected");
    }
    return object.via.boolean;
}

std::optional<std::string> ReadOptionalString(const msgpack::object& object) {
    if (object.type == msgpack::type::NIL) {
        return std::nullopt;
    }
    if (object.type != msgpack::type::STR) {
        Malformed("a string was expected");
    }
    return std::string(object.via.str.ptr, object.via.str.size);
}

template <class T, class Read>
std::optional<std::vector<T>> ReadOptionalArray(const msgpack::object& object, Read read) {
    if (object.type == msgpack::type::NIL) {
        return std::nullopt;
    }
    if (object.type != msgpack::type::ARRAY) {
        Malformed("an array was expected");
    }
    std::vector<T> values;
    // Deserialize's limits cap the array size at the file's byte count, so a damaged count cannot
    // reserve memory out of proportion to the file.
    values.reserve(object.via.array.size);
    for (std::uint32_t i = 0; i < object.via.array.size; ++i) {
        values.push_back(read(object.via.array.ptr[i]));
    }
    return values;
}

std::uint64_t ReadBigEndian(const char* data, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        // The cast to an unsigned byte matters where char is signed: 0xFF would otherwise widen to
        // all ones and overwrite the bytes already read.
        value = (value << 8) | static_cast<std::uint8_t>(data[i]);
    }
    return value;
}

DateTime ReadTimestamp(const msgpack::object& object) {
    if (object.type != msgpack::type::EXT || object.via.ext.type() != TIMESTAMP_EXT) {
        Malformed("a timestamp was expected");
    }
    const char* data = object.via.ext.data();
    std::int64_t seconds;
    std::uint32_t nanoseconds;
    // The body's size alone tells the three layouts of PackTimestamp apart.
    switch (object.via.ext.size) {
        case 4:
            seconds = static_cast<std::int64_t>(ReadBigEndian(data, 4));
            nanoseconds = 0;
            break;
        case 8: {
            // Undoes the packing of the 8-byte form: the upper 30 bits are nanoseconds, the lower
            // 34 seconds.
            const std::uint64_t packed = ReadBigEndian(data, 8);
            nanoseconds = static_cast<std::uint32_t>(packed >> 34);
            seconds = static_cast<std::int64_t>(packed & ((1ULL << 34) - 1));
            break;
        }
        case 12:
            nanoseconds = static_cast<std::uint32_t>(ReadBigEndian(data, 4));
            seconds = static_cast<std::int64_t>(ReadBigEndian(data + 4, 8));
            break;
        default:
            Malformed("a timestamp has an unknown size");
    }
    // Both bounds are seconds relative to 1970, the lower one negative. Checking them before the
    // multiplication below keeps it from overflowing and keeps the result within DateTime's range.
    constexpr std::int64_t minSeconds = -DateTime::UnixEpochTicks / TICKS_PER_SECOND;
    constexpr std::int64_t maxSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TICKS_PER_SECOND;
    if (nanoseconds >= 1'000'000'000U || seconds < minSeconds || seconds > maxSeconds) {
        Malformed("a timestamp is out of range");
    }
    // Fractions below one tick are dropped: 150 nanoseconds become one tick. The kind is Utc
    // whatever kind the saved value had, as PackTimestamp converts to universal time first.
    return DateTime(DateTime::UnixEpochTicks + seconds * TICKS_PER_SECOND + nanoseconds / 100,
                    Platform::DateTimeKind::Utc);
}

// A channel whose key is missing stays 0, not the default setting; if a key occurs twice, the
// later value wins.
Data::VolumeSetting ReadVolume(const msgpack::object& object) {
    Data::VolumeSetting volume;
    const auto& map = ExpectMap(object);
    for (std::uint32_t i = 0; i < map.size; ++i) {
        const std::string_view key = KeyOf(map.ptr[i].key);
        const msgpack::object& value = map.ptr[i].val;
        if (key == "bgm") {
            volume.BGM = ReadInt32(value);
        } else if (key == "se") {
            volume.SE = ReadInt32(value);
        } else if (key == "voice") {
            volume.Voice = ReadInt32(value);
        }
    }
    return volume;
}

Data::MypageNewsData ReadMypageNews(const msgpack::object& object) {
    Data::MypageNewsData news;
    const auto& map = ExpectMap(object);
    for (std::uint32_t i = 0; i < map.size; ++i) {
        const std::string_view key = KeyOf(map.ptr[i].key);
        const msgpack::object& value = map.ptr[i].val;
        if (key == "update_at") {
            news.UpdateAt = ReadTimestamp(value);
        } else if (key == "news_ids") {
            // The ids use the full 64-bit range, so only an unsigned value above the signed
            // maximum is refused.
            news.NewsIds = ReadOptionalArray<std::int64_t>(value, [](const msgpack::object& id) {
                return ReadInteger(id, std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max());
            });
        }
    }
    return news;
}

// Starts from the zero record, so a file without some key still loads, with that field absent,
// false or zero. A new field needs a branch here and a pair in Serialize.
Data ReadData(const msgpack::object& object) {
    Data data;
    const auto& map = ExpectMap(object);
    for (std::uint32_t i = 0; i < map.size; ++i) {
        const std::string_view key = KeyOf(map.ptr[i].key);
        const msgpack::object& value = map.ptr[i].val;
        if (key == "user_hash") {
            data.UserHash = ReadOptionalString(value);
        } else if (key == "auth_key") {
            data.AuthKey = ReadOptionalString(value);
        } else if (key == "volume") {
            data.Volume = ReadVolume(value);
        } else if (key == "is_enabled_push_notifications") {
            data.IsEnabledPushNotifications = ReadBool(value);
        } else if (key == "is_fight_faster") {
            data.IsFightFaster = ReadBool(value);
        } else if (key == "is_trainig_faster") {
            data.IsTrainingFaster = ReadBool(value);
        } else if (key == "tutorial") {
            // Topic numbers are kept as they are, also numbers this build does not know.
            data.Tutorial = ReadOptionalArray<Data::TutorialType>(value, [](const msgpack::object& topic) {
                return static_cast<Data::TutorialType>(ReadInt32(topic));
            });
        } else if (key == "mypage_news") {
            data.MypageNews = ReadMypageNews(value);
        } else if (key == "assetbundleversion") {
            data.SetAssetBundleVersion(ReadOptionalString(value));
        }
    }
    return data;
}

}  // namespace

std::vector<std::uint8_t> DataFormatter::Serialize(const Data& value) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    // The count must equal the number of key and value pairs written below, and likewise for the
    // two nested maps. Adding a pair without raising its count would shift everything after it.
    packer.pack_map(9);
    PackString(packer, "user_hash");
    PackOptionalString(packer, value.UserHash);
    PackString(packer, "auth_key");
    PackOptionalString(packer, value.AuthKey);
    PackString(packer, "volume");
    packer.pack_map(3);
    PackString(packer, "bgm");
    packer.pack_int32(value.Volume.BGM);
    PackString(packer, "se");
    packer.pack_int32(value.Volume.SE);
    PackString(packer, "voice");
    packer.pack_int32(value.Volume.Voice);
    PackString(packer, "is_enabled_push_notifications");
    packer.pack(value.IsEnabledPushNotifications);
    PackString(packer, "is_fight_faster");
    packer.pack(value.IsFightFaster);
    // The spelling of this key is part of the file format. ReadData compares against the same
    // text, and a change would make the flag in existing saves read as false.
    PackString(packer, "is_trainig_faster");
    packer.pack(value.IsTrainingFaster);
    PackString(packer, "tutorial");
    PackOptionalArray(packer, value.Tutorial,
                      [&](Data::TutorialType topic) { packer.pack_int32(static_cast<std::int32_t>(topic)); });
    PackString(packer, "mypage_news");
    packer.pack_map(2);
    PackString(packer, "update_at");
    PackTimestamp(packer, value.MypageNews.UpdateAt);
    PackString(packer, "news_ids");
    PackOptionalArray(packer, value.MypageNews.NewsIds, [&](std::int64_t id) { packer.pack_int64(id); });
    PackString(packer, "assetbundleversion");
    // The accessor's text is written, so a missing version is saved as "0000.00.00.00" and not as
    // nil.
    PackString(packer, value.AssetBundleVersion());
    const auto* begin = reinterpret_cast<const std::uint8_t*>(buffer.data());
    // The bytes are copied out because the buffer frees its memory on return.
    return std::vector<std::uint8_t>(begin, begin + buffer.size());
}

// Accepts exactly one complete record. Damaged structure ends in FormatException, while a nil in
// place of a map and an integer out of range keep their own exception types, which the catch
// clauses below let through.
Data DataFormatter::Deserialize(std::span<const std::uint8_t> bytes) {
    const std::size_t size = bytes.size();
    if (size == 0) {
        Malformed("the file is empty");
    }
    // No container, text or extension can hold more items than there are bytes left.
    const msgpack::unpack_limit limit(size, size, size, size, size, 32);
    try {
        std::size_t offset = 0;
        // The handle owns the memory of the unpacked objects; ReadData copies texts and lists into
        // the record, so nothing returned refers to it. The call moves offset past the record,
        // which the next check relies on.
        msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), size,
                                                        offset, nullptr, nullptr, limit);
        if (offset != size) {
            // Bytes after the record are none of ours: the file is not the one the client wrote.
            Malformed("bytes follow the record");
        }
        return ReadData(handle.get());
    } catch (const msgpack::unpack_error& error) {
        // Truncated input and exceeded limits arrive here too, as both derive from unpack_error,
        // so callers need not know the library's types.
        throw Platform::FormatException(std::string("save file: ") + error.what());
    } catch (const msgpack::type_error&) {
        Malformed("a value has the wrong type");
    }
}

}  // namespace VRDA::Infrastructure::SaveData
