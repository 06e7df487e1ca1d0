#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "infrastructure/protocol/Resolvers/CompositeResolver.h"
#include "infrastructure/protocol/Resolvers/DateTimeFormatter.h"
#include "infrastructure/protocol/Resolvers/IJsonFormatter.h"
#include "platform/core/Exceptions.h"
#include "platform/json/Field.h"
#include "platform/json/KeyTable.h"
#include "platform/json/Record.h"

namespace VRDA::Infrastructure::Networking::API::Resolvers {

// The formatter of every message record, driven by the record's JsonFields():
// - writing: one compact object, every member in declaration order, a missing text, list or optional
//   as null;
// - reading: members in any order, keys matched on their exact bytes, unknown keys skipped with their
//   whole value, the last of repeated keys winning, absent keys leaving the fresh value; null where
//   the record is expected throws InvalidOperationException.
// Writing: int32, int64, bool and text members here, every other member through the resolver's
// formatter for its type (a record of numbers, flags and date-times only is laid out in place).
// Reading: one call per record into the JSON reader, driven by a table of the members made once:
// numbers, flags, texts, their optionals and date-times (the resolver's date-time format) are
// stored straight into the record, every other member (records, lists) through the resolver's
// formatter for its type.
template <Platform::Json::DescribedRecord T>
class MessageFormatter final : public IJsonFormatter<T> {
public:
    MessageFormatter()
        : m_keyMapping(MakeKeys(std::make_index_sequence<SIZE>{})),
          m_members(MakeMembers(std::make_index_sequence<SIZE>{})),
          m_inPlaceBound(m_keyMapping.EncodedSize() + MaxInPlaceLength(std::make_index_sequence<SIZE>{}) + 1 +
                         Platform::Json::Writer::ShortRawLength) {}

    void Serialize(Platform::Json::Writer& writer, const T& value,
                   const CompositeResolver& resolver) const override {
        if constexpr (IN_PLACE) {
            if (!writer.IsIndented()) {
                SerializeInPlace(writer, value, std::make_index_sequence<SIZE>{});
                return;
            }
        }
        SerializeMembers(writer, value, resolver, std::make_index_sequence<SIZE>{});
        m_keyMapping.WriteEnd(writer);
    }

    T Deserialize(Platform::Json::Value& reader, const CompositeResolver& resolver) const override {
        T record{};
        if (!reader.ReadRecord(m_members, &record, &resolver)) {
            throw Platform::InvalidOperationException("typecode is null, struct not supported");
        }
        return record;
    }

    // The record's keys, in declaration order, with their pre-encoded forms.
    const Platform::Json::KeyTable& Keys() const { return m_keyMapping; }

private:
    static constexpr auto FIELDS = T::JsonFields();
    static constexpr std::size_t SIZE = std::tuple_size_v<decltype(FIELDS)>;

    template <std::size_t... I>
    static Platform::Json::KeyTable MakeKeys(std::index_sequence<I...>) {
        return Platform::Json::KeyTable({std::get<I>(FIELDS).key...});
    }

    template <class M>
    static void WriteMember(Platform::Json::Writer& writer, const M& value,
                            const CompositeResolver& resolver) {
        if constexpr (std::is_same_v<M, std::int32_t>) {
            writer.WriteInt32(value);
        } else if constexpr (std::is_same_v<M, std::int64_t>) {
            writer.WriteInt64(value);
        } else if constexpr (std::is_same_v<M, bool>) {
            writer.WriteBool(value);
        } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
            writer.WriteString(value);
        } else {
            resolver.template GetFormatter<M>()->Serialize(writer, value, resolver);
        }
    }

    // A member of a type written in place knows the longest text it can come to.
    template <class M>
    static constexpr std::size_t InPlaceLength() {
        if constexpr (std::is_same_v<M, std::int32_t> || std::is_same_v<M, std::optional<std::int32_t>>) {
            return 11;
        } else if constexpr (std::is_same_v<M, std::int64_t> ||
                             std::is_same_v<M, std::optional<std::int64_t>>) {
            return 20;
        } else if constexpr (std::is_same_v<M, bool>) {
            return 5;
        } else if constexpr (std::is_same_v<M, Platform::DateTime> ||
                             std::is_same_v<M, std::optional<Platform::DateTime>>) {
            return DateTimeFormatter::QUOTED_SIZE;
        } else {
            return 0;
        }
    }

    template <std::size_t I>
    using MemberType = std::remove_cvref_t<decltype(std::declval<const T&>().*(std::get<I>(FIELDS).member))>;

    template <std::size_t... I>
    static constexpr bool AllInPlace(std::index_sequence<I...>) {
        return ((InPlaceLength<MemberType<I>>() > 0) && ...);
    }
    template <std::size_t... I>
    static constexpr std::size_t MaxInPlaceLength(std::index_sequence<I...>) {
        return (std::size_t{0} + ... + InPlaceLength<MemberType<I>>());
    }

    // A compact record of numbers, flags and date-times only (most rows of the replies) is laid out
    // in one stretch of the buffer through a local pointer: written member by member through the
    // resolver, the text's end went back and forth through memory for every key and value. The bytes
    // are those the resolver's formatters write.
    static constexpr bool IN_PLACE = SIZE > 0 && AllInPlace(std::make_index_sequence<SIZE>{});

    template <class M>
    [[gnu::always_inline]] static char* PutInPlace(char* at, const M& value) {
        if constexpr (std::is_same_v<M, std::int32_t> || std::is_same_v<M, std::int64_t>) {
            return std::to_chars(at, at + 20, value).ptr;
        } else if constexpr (std::is_same_v<M, bool>) {
            if (value) {
                std::memcpy(at, "true", 4);
                return at + 4;
            }
            std::memcpy(at, "false", 5);
            return at + 5;
        } else if constexpr (std::is_same_v<M, Platform::DateTime>) {
            DateTimeFormatter::PutQuoted(at, value);
            return at + DateTimeFormatter::QUOTED_SIZE;
        } else {
            if (!value) {
                std::memcpy(at, "null", 4);
                return at + 4;
            }
            return PutInPlace(at, *value);
        }
    }

    // A key of printable ASCII that needs no escape, the usual kind, is copied from its encoded form
    // made when compiled: a copy of known length and contents is a few stores of constants.
    template <std::size_t I>
    static constexpr bool PLAIN_KEY = [] {
        for (const char c : std::get<I>(FIELDS).key) {
            if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') {
                return false;
            }
        }
        return true;
    }();
    template <std::size_t I>
    static constexpr auto ENCODED_KEY = [] {
        constexpr std::string_view key = std::get<I>(FIELDS).key;
        std::array<char, key.size() + 4> bytes{};
        bytes[0] = I == 0 ? '{' : ',';
        bytes[1] = '"';
        for (std::size_t i = 0; i < key.size(); ++i) {
            bytes[i + 2] = key[i];
        }
        bytes[key.size() + 2] = '"';
        bytes[key.size() + 3] = ':';
        return bytes;
    }();

    template <std::size_t I>
    [[gnu::always_inline]] char* PutKey(char* at) const {
        if constexpr (PLAIN_KEY<I>) {
            std::memcpy(at, ENCODED_KEY<I>.data(), ENCODED_KEY<I>.size());
            return at + ENCODED_KEY<I>.size();
        } else {
            return m_keyMapping.PutKey(at, I);
        }
    }

    template <std::size_t... I>
    void SerializeInPlace(Platform::Json::Writer& writer, const T& value, std::index_sequence<I...>) const {
        char* const start = writer.BeginRaw(m_inPlaceBound);
        char* at = start;
        ((at = PutKey<I>(at), at = PutInPlace(at, value.*(std::get<I>(FIELDS).member))), ...);
        *at++ = '}';
        writer.CommitRaw(static_cast<std::size_t>(at - start));
    }

    template <std::size_t... I>
    void SerializeMembers(Platform::Json::Writer& writer, const T& value, const CompositeResolver& resolver,
                          std::index_sequence<I...>) const {
        ((m_keyMapping.WriteKey(writer, I),
          WriteMember(writer, value.*(std::get<I>(FIELDS).member), resolver)),
         ...);
    }

    // How the record reader takes a member of type M: numbers, flags, texts and date-times itself,
    // every other type through the resolver's formatter for it.
    template <class M>
    static constexpr Platform::Json::MemberKind KindOf() {
        using Kind = Platform::Json::MemberKind;
        if constexpr (std::is_same_v<M, std::int32_t>) {
            return Kind::Int32;
        } else if constexpr (std::is_same_v<M, std::int64_t>) {
            return Kind::Int64;
        } else if constexpr (std::is_same_v<M, bool>) {
            return Kind::Bool;
        } else if constexpr (std::is_same_v<M, std::optional<std::int32_t>>) {
            return Kind::NullableInt32;
        } else if constexpr (std::is_same_v<M, std::optional<std::int64_t>>) {
            return Kind::NullableInt64;
        } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
            return Kind::NullableString;
        } else if constexpr (std::is_same_v<M, Platform::DateTime> ||
                             std::is_same_v<M, std::optional<Platform::DateTime>>) {
            return Kind::Text;
        } else {
            return Kind::Other;
        }
    }

    template <class M>
    static void ReadThroughResolver(void* member, Platform::Json::Value& value, const void* context) {
        const auto& resolver = *static_cast<const CompositeResolver*>(context);
        *static_cast<M*>(member) = resolver.template GetFormatter<M>()->Deserialize(value, resolver);
    }

    template <std::size_t I>
    static Platform::Json::RecordMember MemberAt(const T& probe) {
        using M = MemberType<I>;
        const auto* member = reinterpret_cast<const std::byte*>(&(probe.*(std::get<I>(FIELDS).member)));
        Platform::Json::RecordMember entry{
            std::get<I>(FIELDS).key, KindOf<M>(),
            static_cast<std::size_t>(member - reinterpret_cast<const std::byte*>(&probe))};
        if constexpr (std::is_same_v<M, Platform::DateTime>) {
            entry.parseText = &DateTimeFormatter::ReadInto;
        } else if constexpr (std::is_same_v<M, std::optional<Platform::DateTime>>) {
            entry.parseText = &DateTimeFormatter::ReadNullableInto;
        } else if constexpr (KindOf<M>() == Platform::Json::MemberKind::Other) {
            entry.readValue = &ReadThroughResolver<M>;
        }
        return entry;
    }

    // Where each member sits is taken from a record made for the purpose.
    template <std::size_t... I>
    static Platform::Json::RecordTable MakeMembers(std::index_sequence<I...>) {
        const T probe{};
        return Platform::Json::RecordTable({MemberAt<I>(probe)...});
    }

    // The keys pre-encoded for writing, and the members as the record reader takes them, built once.
    Platform::Json::KeyTable m_keyMapping;
    Platform::Json::RecordTable m_members;
    // The room a record written in place may take, copies of keys at their fixed length included.
    std::size_t m_inPlaceBound;
};

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
