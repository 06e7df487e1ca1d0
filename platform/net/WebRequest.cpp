/*
 * Names the HTTP methods and checks a request before it goes out. The check stops at the first
 * rule broken, going through the URL, the headers, the time-outs and the speed floor in that
 * order.
 */
#include "platform/net/WebRequest.h"

#include <algorithm>

#include "platform/core/Exceptions.h"

namespace Platform::Net {
namespace {

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

}  // namespace

std::string_view ToString(HttpMethod method) noexcept {
    switch (method) {
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
        // Covers Get and also a value outside the enum.
        default:
            return "GET";
    }
}

void ValidateRequest(const WebRequest& request) {
    if (request.url.empty()) {
        throw ArgumentException("a web request needs a URL");
    }
    // The explicit length of 4 keeps the NUL and the space in the set; built from the bare
    // literal, the view would end at the NUL.
    if (request.url.find_first_of(std::string_view("\r\n\0 ", 4)) != std::string::npos) {
        throw ArgumentException("a URL must not hold white space or control characters");
    }
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar)) {
            throw ArgumentException("invalid header name: " + name);
        }
        // The name has passed the token check by now, so it can stand in the message. The value is
        // left out of it. An empty value is accepted.
        if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            throw ArgumentException("the value of header " + name + " holds a line break or NUL");
        }
    }
    if (request.connectTimeout.count() <= 0 || request.timeout.count() <= 0 ||
        request.stallTimeout.count() <= 0) {
        throw ArgumentException("a web request needs positive time-outs");
    }
    // An average speed can never be below 0, so a floor of 0 would keep the stall time-out from
    // ever ending a request.
    if (request.minBytesPerSecond == 0) {
        throw ArgumentException("a web request's speed floor must be at least 1 byte a second");
    }
}

}  // namespace Platform::Net
