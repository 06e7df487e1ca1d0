#pragma once

#include <string>
#include <string_view>

namespace Platform::Net {

// Resolves reference against the absolute URL base as RFC 3986 section 5.2 says (dot segments
// removed), and answers the text of the result. Throws ArgumentException when base is not an
// absolute URL or the reference cannot be resolved.
std::string ResolveUrl(const std::string& base, const std::string& reference);

// Percent-encodes every byte outside the unreserved set of RFC 3986 (letters, digits, "-._~"), so
// the text can stand as one query value or one path segment.
std::string PercentEncode(std::string_view text);

// Base64 of RFC 4648 with padding.
std::string Base64Encode(std::string_view bytes);

}  // namespace Platform::Net
