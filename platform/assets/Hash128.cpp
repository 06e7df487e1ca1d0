#include "platform/assets/Hash128.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/core/Exceptions.h"
#include "platform/core/FileDescriptor.h"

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
std::uint32_t ZlibCrcUpdate(std::uint32_t crc, const std::uint8_t* bytes, std::size_t size) {
    uLong value = crc;
    constexpr std::size_t piece = std::numeric_limits<uInt>::max() / 2;
    for (std::size_t at = 0; at < size; at += piece) {
        const std::size_t length = std::min(piece, size - at);
        value = crc32(value, bytes + at, static_cast<uInt>(length));
    }
    return static_cast<std::uint32_t>(value);
}

#if defined(__x86_64__)
// The same CRC by carry-less multiplication, several times as fast as zlib's tables, so that
// checking a download costs little more than its SHA-256. Four 128-bit lanes are folded forward 512
// bits at a time, then into one; the 16 bytes left stand for everything folded (their CRC from a
// zero state is that of the bytes they replace), so zlib finishes them and the tail. The constants
// are powers of x modulo the polynomial, bit-reflected, for folding over 512 and over 128 bits.
__attribute__((target("pclmul,sse4.1"))) __m128i Fold(__m128i lanes, __m128i constants, __m128i next) {
    const __m128i low = _mm_clmulepi64_si128(lanes, constants, 0x00);
    const __m128i high = _mm_clmulepi64_si128(lanes, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

__attribute__((target("pclmul,sse4.1"))) std::uint32_t FoldingCrcUpdate(std::uint32_t crc,
                                                                        const std::uint8_t* bytes,
                                                                        std::size_t size) {
    const auto load = [](const std::uint8_t* at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    };
    __m128i x0 = _mm_xor_si128(load(bytes), _mm_cvtsi32_si128(static_cast<int>(~crc)));
    __m128i x1 = load(bytes + 16);
    __m128i x2 = load(bytes + 32);
    __m128i x3 = load(bytes + 48);
    bytes += 64;
    size -= 64;
    const __m128i by4 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    while (size >= 64) {
        x0 = Fold(x0, by4, load(bytes));
        x1 = Fold(x1, by4, load(bytes + 16));
        x2 = Fold(x2, by4, load(bytes + 32));
        x3 = Fold(x3, by4, load(bytes + 48));
        bytes += 64;
        size -= 64;
    }
    const __m128i by1 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    __m128i x = Fold(Fold(Fold(x0, by1, x1), by1, x2), by1, x3);
    while (size >= 16) {
        x = Fold(x, by1, load(bytes));
        bytes += 16;
        size -= 16;
    }
    alignas(16) std::uint8_t folded[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(folded), x);
    const auto value = static_cast<std::uint32_t>(crc32(0xFFFFFFFFul, folded, sizeof folded));
    return ZlibCrcUpdate(value, bytes, size);
}

bool HasCarrylessMultiply() {
    static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return has;
}
#endif

std::uint32_t CrcUpdate(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
#if defined(__x86_64__)
    if (bytes.size() >= 64 && HasCarrylessMultiply()) {
        return FoldingCrcUpdate(crc, bytes.data(), bytes.size());
    }
#endif
    return ZlibCrcUpdate(crc, bytes.data(), bytes.size());
}

// The SHA-256 of a file as it is read, with its CRC and size beside.
class FileDigest {
public:
    FileDigest() : m_sha(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
        if (!m_sha || EVP_DigestInit_ex(m_sha.get(), EVP_sha256(), nullptr) != 1) {
            throw InvalidOperationException("SHA-256 is not available.");
        }
    }

    // Each piece is small enough to stay in the first-level cache between its hash and its CRC:
    // the file's bytes come from memory once, while the hash (the slower of the two, so the
    // memory keeps up with it) reads them, and the CRC then runs on what the cache holds.
    void Add(const std::uint8_t* bytes, std::size_t size) {
        constexpr std::size_t piece = 16 << 10;
        for (std::size_t at = 0; at < size; at += piece) {
            const std::span<const std::uint8_t> part(bytes + at, std::min(piece, size - at));
            EVP_DigestUpdate(m_sha.get(), part.data(), part.size());
            m_crc = CrcUpdate(m_crc, part);
        }
        m_size += size;
    }

    Digest Finish() {
        unsigned char full[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(m_sha.get(), full, &length);
        std::array<std::uint8_t, 16> half{};
        std::copy_n(full, half.size(), half.begin());
        return Digest{m_crc, Hash128(half), m_size};
    }

private:
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> m_sha;
    std::uint32_t m_crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
    std::uint64_t m_size = 0;
};

// Reads what mapping could not give (a file that is not a plain file, a mapping refused).
void AddByReading(FileDigest& digest, int fd, const std::string& path) {
    std::vector<std::uint8_t> buffer(256 << 10);
    while (true) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw IOException("cannot read " + path);
        }
        if (got == 0) {
            return;
        }
        digest.Add(buffer.data(), static_cast<std::size_t>(got));
    }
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
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        throw IOException("cannot open " + path);
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        throw IOException("cannot read " + path);
    }
    FileDigest digest;
    const auto size = static_cast<std::size_t>(status.st_size);
    if (!S_ISREG(status.st_mode) || size == 0) {
        AddByReading(digest, file.Get(), path);
        return digest.Finish();
    }
    // Hashed where it lies: the page cache's own pages, not a copy of them.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.Get(), 0);
    if (mapped == MAP_FAILED) {
        AddByReading(digest, file.Get(), path);
        return digest.Finish();
    }
    struct Unmap {
        void* at;
        std::size_t size;
        ~Unmap() { ::munmap(at, size); }
    } unmap{mapped, size};
    digest.Add(static_cast<const std::uint8_t*>(mapped), size);
    return digest.Finish();
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    return CrcUpdate(static_cast<std::uint32_t>(crc32(0, nullptr, 0)), bytes);
}

}  // namespace Platform::Assets
