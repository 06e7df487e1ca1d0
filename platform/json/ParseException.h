#pragma once

#include "platform/core/Exceptions.h"

namespace Platform::Json {

// Text that is not the JSON the reader was asked for: bad syntax, a value of the wrong kind, text that
// ends early. A kind of format error, so callers that treat malformed input alike need one handler.
class ParseException : public FormatException {
public:
    using FormatException::FormatException;
    const char* KindName() const noexcept override { return "JsonParseException"; }
};

}  // namespace Platform::Json
