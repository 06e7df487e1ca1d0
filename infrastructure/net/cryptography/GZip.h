#pragma once

#include <string>
#include <string_view>

namespace VRDA::Infrastructure::Cryptography {

class GZip {
public:
    GZip() = delete;

    // Inflates gzip bytes into the text they hold. Throws FormatException for bytes that are not a
    // complete gzip stream, and for a stream that inflates beyond Platform::Net::Gzip's bound
    // (replies are held in memory whole).
    static std::string Unzip(std::string_view ziped);
};

}  // namespace VRDA::Infrastructure::Cryptography
