/*
 * Supplies random bytes from OpenSSL, or from a replacement source held in an atomic pointer, such
 * as the scripted one that replays a fixed list under a lock.
 */
#include "platform/core/CryptoRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <climits>

#include "platform/core/Exceptions.h"

namespace Platform {
namespace {

class SystemCryptoRandom final : public CryptoRandom {
public:
    void Fill(std::span<std::uint8_t> bytes) override {
        while (!bytes.empty()) {
            // RAND_bytes takes its length as an int, so a span longer than INT_MAX is filled in
            // several calls.
            const std::size_t chunk = std::min<std::size_t>(bytes.size(), INT_MAX);
            if (RAND_bytes(bytes.data(), static_cast<int>(chunk)) != 1) {
                throw InvalidOperationException("the system's random generator failed");
            }
            bytes = bytes.subspan(chunk);
        }
    }
};

std::atomic<CryptoRandom*> g_override{nullptr};

}  // namespace

CryptoRandom& CryptoRandom::Instance() {
    if (CryptoRandom* replacement = g_override.load(std::memory_order_acquire)) {
        return *replacement;
    }
    static SystemCryptoRandom system;
    return system;
}

CryptoRandom* CryptoRandom::SetInstanceForTesting(CryptoRandom* source) {
    return g_override.exchange(source, std::memory_order_acq_rel);
}

void ScriptedCryptoRandom::Fill(std::span<std::uint8_t> bytes) {
    std::lock_guard lock(m_mutex);
    // Comparing with what is left cannot wrap, since m_next never passes the size. With 10 bytes
    // and m_next at 8, asking for 3 throws and uses up nothing.
    if (bytes.size() > m_bytes.size() - m_next) {
        throw InvalidOperationException("the scripted random bytes have run out");
    }
    std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_next), bytes.size(), bytes.begin());
    m_next += bytes.size();
}

std::size_t ScriptedCryptoRandom::Remaining() const {
    std::lock_guard lock(m_mutex);
    return m_bytes.size() - m_next;
}

}  // namespace Platform
