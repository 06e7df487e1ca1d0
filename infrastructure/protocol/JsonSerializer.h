#pragma once

#include <string>
#include <string_view>

#include "infrastructure/protocol/ResolverRegister.h"
#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace VRDA::Infrastructure::Networking {

// Request and reply bodies: a message record to its compact JSON text and back, through the default
// resolver.
class JsonSerializer {
public:
    template <class T>
    static std::string Serialize(const T& value) {
        const auto& resolver = ResolverRegister::DefaultResolver();
        Platform::Json::Writer writer;
        resolver.GetFormatter<T>()->Serialize(writer, value, resolver);
        return writer.TakeText();
    }

    // Reads one T from text. Malformed text or a value that does not fit throws (ParseException,
    // InvalidOperationException for null where a record is expected, OverflowException,
    // FormatException); nothing of a partly read record escapes.
    template <class T>
    static T Deserialize(std::string_view text) {
        const auto& resolver = ResolverRegister::DefaultResolver();
        Platform::Json::Value root = ThreadReader().Parse(text);
        return resolver.GetFormatter<T>()->Deserialize(root, resolver);
    }

private:
    // One reader per thread, so the parser's buffers are reused from body to body.
    static Platform::Json::Reader& ThreadReader();
};

}  // namespace VRDA::Infrastructure::Networking
