#pragma once

#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace VRDA::Infrastructure::Networking::API::Resolvers {

class CompositeResolver;

// Writes values of T as JSON and reads them back. A formatter asks the resolver it is handed for the
// formatters of the member types it does not write itself, and passes the same resolver on.
template <class T>
class IJsonFormatter {
public:
    virtual ~IJsonFormatter() = default;
    virtual void Serialize(Platform::Json::Writer& writer, const T& value,
                           const CompositeResolver& resolver) const = 0;
    // Reads one value at the reader's position; a value that does not fit T throws.
    virtual T Deserialize(Platform::Json::Value& reader, const CompositeResolver& resolver) const = 0;
};

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
