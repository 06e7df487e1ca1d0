/*
 * Writes integer members as JSON numbers and reads them back through the matching calls of Writer
 * and Value. CompositeResolver holds one formatter for each of the four types, plain and optional,
 * and picks by the exact type when the program is compiled. None keeps state or uses the resolver
 * it is handed, as an integer has no members to look up.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "infrastructure/protocol/Resolvers/IJsonFormatter.h"

namespace VRDA::Infrastructure::Networking::API::Resolvers {

// A JSON number; reading takes it as a 64-bit integer and refuses one outside 32 bits with an
// OverflowException.
class Int32Formatter final : public IJsonFormatter<std::int32_t> {
public:
    void Serialize(Platform::Json::Writer& writer, const std::int32_t& value,
                   const CompositeResolver&) const override {
        writer.WriteInt32(value);
    }
    std::int32_t Deserialize(Platform::Json::Value& reader, const CompositeResolver&) const override {
        return reader.ReadInt32();
    }
};

class Int64Formatter final : public IJsonFormatter<std::int64_t> {
public:
    void Serialize(Platform::Json::Writer& writer, const std::int64_t& value,
                   const CompositeResolver&) const override {
        writer.WriteInt64(value);
    }
    std::int64_t Deserialize(Platform::Json::Value& reader, const CompositeResolver&) const override {
        return reader.ReadInt64();
    }
};

// null for no value, otherwise the number.
template <class Integer>
class NullableIntegerFormatter final : public IJsonFormatter<std::optional<Integer>> {
public:
    void Serialize(Platform::Json::Writer& writer, const std::optional<Integer>& value,
                   const CompositeResolver&) const override {
        if (value) {
            // One call serves both widths: a 32-bit value widens to 64 bits without loss and gives
            // the same digits.
            writer.WriteInt64(*value);
        } else {
            writer.WriteNull();
        }
    }
    std::optional<Integer> Deserialize(Platform::Json::Value& reader,
                                       const CompositeResolver&) const override {
        if (reader.TryReadNull()) {
            return std::nullopt;
        }
        // The width is settled at compile time so that a 32-bit optional keeps its range check:
        // 3000000000 fits 64 bits but is refused by ReadInt32.
        if constexpr (sizeof(Integer) == 4) {
            return reader.ReadInt32();
        } else {
            return reader.ReadInt64();
        }
    }
};

using NullableInt32Formatter = NullableIntegerFormatter<std::int32_t>;
using NullableInt64Formatter = NullableIntegerFormatter<std::int64_t>;

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
