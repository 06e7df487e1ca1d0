#include "platform/assets/Hash128.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <cstdio>
#include <future>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Exceptions.h"

namespace Platform::Assets {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// zlib takes lengths as uInt: feed it in pieces that fit.
std::uint32_t CrcUpdate(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    uLong value = crc;
    constexpr std::size_t piece = std::numeric_limits<uInt>::max() / 2;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::size_t length = std::min(piece, bytes.size() - at);
        value = crc32(value, bytes.data() + at, static_cast<uInt>(length));
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != 32) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < 16; ++i) {
        const int high = HexValue(text[2 * i]);
        const int low = HexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Hash128(bytes);
}

Hash128 Hash128::Of(std::span<const std::uint8_t> bytes) {
    return DigestOf(bytes).hash;
}

std::string Hash128::ToString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (std::size_t i = 0; i < 16; ++i) {
        text[2 * i] = digits[m_bytes[i] >> 4];
        text[2 * i + 1] = digits[m_bytes[i] & 0xF];
    }
    return text;
}

bool Hash128::IsZero() const noexcept {
    for (auto b : m_bytes) {
        if (b != 0) {
            return false;
        }
    }
    return true;
}

DigestBuilder::DigestBuilder() {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    if (!context || EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1) {
        EVP_MD_CTX_free(context);
        throw InvalidOperationException("SHA-256 is not available.");
    }
    m_sha = context;
    m_crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
}

DigestBuilder::~DigestBuilder() {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_sha));
}

void DigestBuilder::Add(std::span<const std::uint8_t> bytes) {
    m_crc = CrcUpdate(m_crc, bytes);
    m_size += bytes.size();
    EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(m_sha), bytes.data(), bytes.size());
}

Digest DigestBuilder::Finish() {
    unsigned char full[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(m_sha), full, &length);
    std::array<std::uint8_t, 16> half{};
    for (std::size_t i = 0; i < half.size(); ++i) {
        half[i] = full[i];
    }
    return Digest{m_crc, Hash128(half), m_size};
}

Digest DigestOf(std::span<const std::uint8_t> bytes) {
    DigestBuilder builder;
    builder.Add(bytes);
    return builder.Finish();
}

Digest DigestOfFile(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        throw IOException("cannot open " + path);
    }
    // The CRC of each piece runs on a second thread beside the hash: the check of a large download
    // then costs about the hash alone.
    EVP_MD_CTX* sha = EVP_MD_CTX_new();
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> owner(sha, &EVP_MD_CTX_free);
    if (!sha || EVP_DigestInit_ex(sha, EVP_sha256(), nullptr) != 1) {
        throw InvalidOperationException("SHA-256 is not available.");
    }
    std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
    std::uint64_t size = 0;
    std::vector<std::uint8_t> buffer(4 << 20);
    while (true) {
        const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file.get());
        if (read > 0) {
            const std::span<const std::uint8_t> piece(buffer.data(), read);
            auto crcOfPiece = std::async(std::launch::async, [crc, piece] { return CrcUpdate(crc, piece); });
            EVP_DigestUpdate(sha, piece.data(), piece.size());
            crc = crcOfPiece.get();
            size += read;
        }
        if (read < buffer.size()) {
            if (std::ferror(file.get())) {
                throw IOException("cannot read " + path);
            }
            break;
        }
    }
    unsigned char full[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(sha, full, &length);
    std::array<std::uint8_t, 16> half{};
    for (std::size_t i = 0; i < half.size(); ++i) {
        half[i] = full[i];
    }
    return Digest{crc, Hash128(half), size};
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    return CrcUpdate(static_cast<std::uint32_t>(crc32(0, nullptr, 0)), bytes);
}

}  // namespace Platform::Assets
