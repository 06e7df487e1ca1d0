/*
 * Resolves and splits URLs with libcurl's URL parser, and encodes bytes as percent escapes or
 * Base64 by hand. Each URL function makes its own handle, freed by a unique_ptr, and copies the
 * text libcurl allocates before releasing it with curl_free. ResolveUrl reports failure by
 * throwing, ParseUrl by an empty result.
 */
#include "platform/net/Url.h"

#include <curl/curl.h>

#include <memory>

#include "platform/core/Exceptions.h"

namespace Platform::Net {

// The handle first takes base and then reference, so the order of the two calls matters. A base
// path of /a/b with the reference ../c gives /c.
std::string ResolveUrl(const std::string& base, const std::string& reference) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (!url) {
        throw InvalidOperationException("cannot make a URL handle");
    }
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK) {
        throw ArgumentException("not an absolute URL: " + base);
    }
    // Setting a URL on a handle that holds one resolves it as a reference against that one.
    if (curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        throw ArgumentException("cannot resolve " + reference + " against " + base);
    }
    char* text = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK || text == nullptr) {
        throw ArgumentException("cannot resolve " + reference + " against " + base);
    }
    std::string resolved(text);
    curl_free(text);
    return resolved;
}

std::optional<UrlParts> ParseUrl(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (!handle ||
        curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    // Reads one part out of the handle as an owned string. A part the URL lacks comes out as
    // nullopt, which lets the code below tell required parts from optional ones.
    auto part = [&](CURLUPart which, unsigned flags) -> std::optional<std::string> {
        char* text = nullptr;
        const CURLUcode code = curl_url_get(handle.get(), which, &text, flags);
        if (code != CURLUE_OK || text == nullptr) {
            return std::nullopt;
        }
        std::string value(text);
        curl_free(text);
        return value;
    };
    auto lower = [](std::string text) {
        for (char& c : text) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return text;
    };
    auto scheme = part(CURLUPART_SCHEME, 0);
    auto host = part(CURLUPART_HOST, 0);
    // CURLU_DEFAULT_PORT fills in the scheme's own port when the URL names none, so https without
    // a port gives 443.
    auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || host->empty() || !port) {
        return std::nullopt;
    }
    UrlParts parts;
    parts.scheme = lower(*scheme);
    parts.host = lower(*host);
    // std::stoi throws when it cannot convert the text; the catch turns that into the same empty
    // result as other unusable input.
    try {
        parts.port = std::stoi(*port);
    } catch (...) {
        return std::nullopt;
    }
    parts.path = part(CURLUPART_PATH, 0).value_or(std::string());
    if (parts.path.empty()) {
        // push_back, not = "/": GCC 12 at -O2 sees a false overlap in the literal's copy (-Wrestrict).
        parts.path.push_back('/');
    }
    // A missing query and an empty one come out alike.
    parts.query = part(CURLUPART_QUERY, 0).value_or("");
    return parts;
}

// Works on bytes, not characters: "a b" becomes "a%20b", and a two-byte UTF-8 letter becomes two
// escapes. A "%" is encoded too, so text that is already encoded gets encoded twice ("%20" becomes
// "%2520").
std::string PercentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // char may be signed; without the cast, a byte of 0x80 or above could give a negative
        // index into hex.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Each started group of three bytes gives four characters: 4 bytes make (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Packs three bytes into 24 bits and cuts them into four 6-bit indexes. "Man" is 0x4D616E,
        // which gives 19, 22, 5, 46 and so "TWFu".
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += alphabet[(n >> 6) & 63];
        out += alphabet[n & 63];
    }
    // One or two bytes are left. The missing low bits stay zero and "=" fills the group up to four
    // characters: "M" gives "TQ==" and "Ma" gives "TWE=".
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) {
            n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += rest == 2 ? alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace Platform::Net
