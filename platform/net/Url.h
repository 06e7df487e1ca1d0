#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Net {

// Resolves reference against the absolute URL base as RFC 3986 section 5.2 says (dot segments
// removed), and answers the text of the result. Throws ArgumentException when base is not an
// absolute URL or the reference cannot be resolved.
std::string ResolveUrl(const std::string& base, const std::string& reference);

// The parts of an absolute URL that decide where it goes.
struct UrlParts {
    std::string scheme;  // lower case
    std::string host;    // lower case; an IPv6 address keeps its brackets
    int port = 0;        // as given, else the scheme's default
    std::string path;    // "/" when the URL has none; percent-encoding kept as given
    std::string query;   // without the "?"; empty when there is none
};

// Parses an absolute URL with a host. Empty when the text is not one (a relative reference, no host, a
// port out of range, white space) or its scheme has no known default port and none is given.
std::optional<UrlParts> ParseUrl(const std::string& url);

// Percent-encodes every byte outside the unreserved set of RFC 3986 (letters, digits, "-._~"), so
// the text can stand as one query value or one path segment.
std::string PercentEncode(std::string_view text);

// Base64 of RFC 4648 with padding.
std::string Base64Encode(std::string_view bytes);

}  // namespace Platform::Net
