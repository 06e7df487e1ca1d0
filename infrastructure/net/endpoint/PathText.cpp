/*
 * Turns caller text into URL-ready pieces, refusing what could alter a path.
 */
#include "infrastructure/net/endpoint/PathText.h"

#include "platform/core/Exceptions.h"
#include "platform/net/Url.h"

namespace VRDA::Infrastructure::Networking::API::EndPoint {

std::string PathSegment(std::string_view text) {
    // Checked before encoding: afterwards "/" would read "%2F" and be missed, while ".." consists
    // of unreserved characters and would pass through unchanged.
    if (text.find_first_of("/?#\\") != std::string_view::npos || text.find("..") != std::string_view::npos) {
        throw Platform::ArgumentException(
            "a path argument must not hold \"/\", \"?\", \"#\", \"\\\" or \"..\": " + std::string(text));
    }
    return Platform::Net::PercentEncode(text);
}

std::string QueryValue(std::string_view text) {
    return Platform::Net::PercentEncode(text);
}

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
