#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Net::Gzip {

// Replies are held in memory whole, so inflation stops at a bound: a few bytes that claim to
// expand into gigabytes must not take the process down.
inline constexpr std::size_t DefaultMaxInflatedSize = 64u * 1024u * 1024u;

// True when bytes open with the two identification bytes of a gzip member (1F 8B).
bool HasMagic(std::string_view bytes) noexcept;

// Inflates gzip data (one member or several in a row, as RFC 1952 allows). Throws FormatException
// for data that is not a complete gzip stream, or that inflates to more than maxSize bytes.
std::string Inflate(std::string_view gzip, std::size_t maxSize = DefaultMaxInflatedSize);

// Compresses data into one gzip member.
std::string Compress(std::string_view data);

}  // namespace Platform::Net::Gzip
