#pragma once

#include <atomic>
#include <cstddef>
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
        // Bodies of one record type are alike in size: the text starts at about the size the last one
        // came to, instead of growing piece by piece (and copying itself each time) up to it.
        static std::atomic<std::size_t> lastSize{0};
        const auto& resolver = ResolverRegister::DefaultResolver();
        Platform::Json::Writer writer;
        const std::size_t expected = lastSize.load(std::memory_order_relaxed);
        writer.Reserve(expected + expected / 16);
        resolver.GetFormatter<T>()->Serialize(writer, value, resolver);
        std::string text = writer.TakeText();
        lastSize.store(text.size(), std::memory_order_relaxed);
        return text;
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
