/*
 * Settles null on both sides of an optional and hands a present value to the resolver's formatter
 * for R, which therefore never has to write or read a null for it.
 */
#pragma once

#include <optional>

#include "infrastructure/protocol/Resolvers/CompositeResolver.h"
#include "infrastructure/protocol/Resolvers/IJsonFormatter.h"

namespace VRDA::Infrastructure::Networking::API::Resolvers {

// An optional R: null for no value, otherwise R through the resolver's formatter for R.
template <class R>
class NullableFormatter final : public IJsonFormatter<std::optional<R>> {
public:
    void Serialize(Platform::Json::Writer& writer, const std::optional<R>& value,
                   const CompositeResolver& resolver) const override {
        if (value) {
            resolver.template GetFormatter<R>()->Serialize(writer, *value, resolver);
        } else {
            writer.WriteNull();
        }
    }

    std::optional<R> Deserialize(Platform::Json::Value& reader,
                                 const CompositeResolver& resolver) const override {
        // Null has to be ruled out first: a formatter for R may refuse it, as MessageFormatter
        // does by throwing InvalidOperationException when null stands where a record is expected.
        if (reader.TryReadNull()) {
            return std::nullopt;
        }
        return resolver.template GetFormatter<R>()->Deserialize(reader, resolver);
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
