#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/core/ScopedInstanceOverride.h"

namespace Platform {

// Cryptographically strong random bytes (OpenSSL's generator), for seeds and GUIDs. Tests install a
// ScriptedCryptoRandom to decide the bytes.
class CryptoRandom {
public:
    virtual ~CryptoRandom() = default;
    virtual void Fill(std::span<std::uint8_t> bytes) = 0;

    // Fills `bytes` from the installed source. Throws InvalidOperationException if the system's
    // generator cannot deliver.
    static void GetBytes(std::span<std::uint8_t> bytes) { Instance().Fill(bytes); }

    static CryptoRandom& Instance();
    // Installs `source` (null puts the system's back) and answers the previous replacement.
    // Use ScopedCryptoRandomOverride rather than calling this directly.
    static CryptoRandom* SetInstanceForTesting(CryptoRandom* source);
};

using ScopedCryptoRandomOverride = ScopedInstanceOverride<CryptoRandom>;

// Hands out the given bytes in order; asking for more than are left throws InvalidOperationException.
class ScriptedCryptoRandom final : public CryptoRandom {
public:
    explicit ScriptedCryptoRandom(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    void Fill(std::span<std::uint8_t> bytes) override;
    std::size_t Remaining() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_next = 0;
};

}  // namespace Platform
