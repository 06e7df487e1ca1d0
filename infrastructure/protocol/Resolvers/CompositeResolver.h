#pragma once

#include <cstdint>
#include <optional>

#include "infrastructure/protocol/Resolvers/DateTimeFormatter.h"
#include "infrastructure/protocol/Resolvers/IJsonFormatter.h"
#include "infrastructure/protocol/Resolvers/IntegerFormatters.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Networking::API::Resolvers {

// The resolver every message is written and read through: first its own formatters for date-times
// and integers, in this order, then APIProtocolResolver for messages, lists and optional messages.
// Which formatter serves a type is settled when the program is compiled; a type that nothing serves
// does not compile. ResolverRegister holds the one instance.
class CompositeResolver {
public:
    // Defined in APIProtocolResolver.h, which is the header to include for writing or reading.
    template <class T>
    const IJsonFormatter<T>* GetFormatter() const;

private:
    DateTimeFormatter m_dateTime;
    NullableDateTimeFormatter m_nullableDateTime;
    NullableInt64Formatter m_nullableInt64;
    NullableInt32Formatter m_nullableInt32;
    Int64Formatter m_int64;
    Int32Formatter m_int32;
};

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
