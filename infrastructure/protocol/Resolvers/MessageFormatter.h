#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "infrastructure/protocol/Resolvers/CompositeResolver.h"
#include "infrastructure/protocol/Resolvers/IJsonFormatter.h"
#include "platform/core/Exceptions.h"
#include "platform/json/Field.h"
#include "platform/json/KeyTable.h"

namespace VRDA::Infrastructure::Networking::API::Resolvers {

// The formatter of every message record, driven by the record's JsonFields():
// - writing: one compact object, every member in declaration order, a missing text, list or optional
//   as null;
// - reading: members in any order, keys matched on their exact bytes, unknown keys skipped with their
//   whole value, the last of repeated keys winning, absent keys leaving the fresh value; null where
//   the record is expected throws InvalidOperationException.
// int32, int64, bool and text members are written and read here; every other member through the
// resolver's formatter for its type.
template <Platform::Json::DescribedRecord T>
class MessageFormatter final : public IJsonFormatter<T> {
public:
    MessageFormatter() : m_keyMapping(MakeKeys(std::make_index_sequence<SIZE>{})) {}

    void Serialize(Platform::Json::Writer& writer, const T& value,
                   const CompositeResolver& resolver) const override {
        SerializeMembers(writer, value, resolver, std::make_index_sequence<SIZE>{});
        m_keyMapping.WriteEnd(writer);
    }

    T Deserialize(Platform::Json::Value& reader, const CompositeResolver& resolver) const override {
        if (reader.TryReadNull()) {
            throw Platform::InvalidOperationException("typecode is null, struct not supported");
        }
        T record{};
        Platform::Json::ObjectReader object = reader.ReadObject();
        std::string_view name;
        Platform::Json::Value value;
        std::size_t hint = 0;
        while (object.Next(name, value)) {
            int index = m_keyMapping.Find(name, hint);
            if (index >= 0) {
                READERS[static_cast<std::size_t>(index)](record, value, resolver);
                hint = static_cast<std::size_t>(index) + 1;
            }
        }
        return record;
    }

    // The record's keys, in declaration order, with their pre-encoded forms.
    const Platform::Json::KeyTable& Keys() const { return m_keyMapping; }

private:
    static constexpr auto FIELDS = T::JsonFields();
    static constexpr std::size_t SIZE = std::tuple_size_v<decltype(FIELDS)>;

    using Reader = void (*)(T&, Platform::Json::Value&, const CompositeResolver&);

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

    template <class M>
    static void ReadMember(M& target, Platform::Json::Value& value, const CompositeResolver& resolver) {
        if constexpr (std::is_same_v<M, std::int32_t>) {
            target = value.ReadInt32();
        } else if constexpr (std::is_same_v<M, std::int64_t>) {
            target = value.ReadInt64();
        } else if constexpr (std::is_same_v<M, bool>) {
            target = value.ReadBool();
        } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
            target = value.ReadNullableString();
        } else {
            target = resolver.template GetFormatter<M>()->Deserialize(value, resolver);
        }
    }

    template <std::size_t... I>
    void SerializeMembers(Platform::Json::Writer& writer, const T& value, const CompositeResolver& resolver,
                          std::index_sequence<I...>) const {
        ((m_keyMapping.WriteKey(writer, I),
          WriteMember(writer, value.*(std::get<I>(FIELDS).member), resolver)),
         ...);
    }

    template <std::size_t I>
    static void ReadAt(T& record, Platform::Json::Value& value, const CompositeResolver& resolver) {
        ReadMember(record.*(std::get<I>(FIELDS).member), value, resolver);
    }

    template <std::size_t... I>
    static constexpr std::array<Reader, SIZE> MakeReaders(std::index_sequence<I...>) {
        return {&ReadAt<I>...};
    }

    static constexpr std::array<Reader, SIZE> READERS = MakeReaders(std::make_index_sequence<SIZE>{});

    // The keys as raw bytes (for reading) and pre-encoded (for writing), built once.
    Platform::Json::KeyTable m_keyMapping;
};

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
