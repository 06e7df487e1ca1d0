#pragma once

#include <optional>
#include <vector>

#include "infrastructure/protocol/Resolvers/CompositeResolver.h"
#include "infrastructure/protocol/Resolvers/IJsonFormatter.h"

namespace VRDA::Infrastructure::Networking::API::Resolvers {

// A list of E: null for no list, otherwise an array of the elements in order, each through the
// resolver's formatter for E. [] reads as an empty list, which is not the same as no list.
template <class E>
class ListFormatter final : public IJsonFormatter<std::optional<std::vector<E>>> {
public:
    void Serialize(Platform::Json::Writer& writer, const std::optional<std::vector<E>>& value,
                   const CompositeResolver& resolver) const override {
        if (!value) {
            writer.WriteNull();
            return;
        }
        const IJsonFormatter<E>* element = resolver.template GetFormatter<E>();
        writer.WriteBeginArray();
        bool first = true;
        for (const E& item : *value) {
            if (!first) {
                writer.WriteValueSeparator();
            }
            first = false;
            element->Serialize(writer, item, resolver);
        }
        writer.WriteEndArray();
    }

    std::optional<std::vector<E>> Deserialize(Platform::Json::Value& reader,
                                              const CompositeResolver& resolver) const override {
        if (reader.TryReadNull()) {
            return std::nullopt;
        }
        const IJsonFormatter<E>* element = resolver.template GetFormatter<E>();
        std::vector<E> list;
        Platform::Json::ArrayReader array = reader.ReadArray();
        Platform::Json::Value item;
        while (array.Next(item)) {
            list.push_back(element->Deserialize(item, resolver));
        }
        return list;
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
