#pragma once

#include <string>
#include <string_view>

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// A text argument that becomes one path segment. Throws ArgumentException when it holds "/", "?",
// "#", "\" or "..", which would move the request to another path; other bytes outside the URL's
// unreserved set are percent-encoded. Digits and letters pass unchanged.
std::string PathSegment(std::string_view text);

// A text argument that becomes one query value: percent-encoded.
std::string QueryValue(std::string_view text);

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
