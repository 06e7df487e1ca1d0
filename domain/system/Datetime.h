#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "platform/core/DateTime.h"

namespace VRDA::Domain::System {

// The game clock. Every time rule of the game asks it instead of the device clock. It follows
// the server: the game-server clients re-base it on the "Date" of every reply, and between two
// replies it advances by the monotonic clock, so setting the device's clock does not move game
// time. Until the first re-basing it shows the device's local time.
//
// Now is read every frame and from worker threads: it allocates nothing and never waits for a
// re-basing. The base and the moment it was set are written together into the slot that readers
// are not reading, and then that slot is published, so a reader sees either the previous pair or
// the new one, never a mix.
class Datetime {
public:
    // The current game time: the last base plus the monotonic time elapsed since it was set, in
    // the base's kind; before any Init, the device's local time (kind Local).
    static ::Platform::DateTime Now();

    // Re-bases the game clock on standard, whether it is later or earlier than the game time.
    static void Init(::Platform::DateTime standard);

    // The start of today by the game clock (00:00:00.000, kind Local), moved by offsetDay days and
    // then by hour hours; negative values move back.
    static ::Platform::DateTime GetAfterDateTime(std::int32_t offsetDay, std::int32_t hour);

    // Back to the state before the first Init, for tests only.
    static void ResetForTesting();

    Datetime(const Datetime&) = delete;
    Datetime& operator=(const Datetime&) = delete;

private:
    Datetime() = default;
    static Datetime& Instance();

    ::Platform::DateTime Read() const;
    void Rebase(::Platform::DateTime standard);

    struct Slot {
        // Odd while the slot is being written.
        std::atomic<std::uint64_t> sequence{0};
        std::atomic<std::int64_t> standardTicks{0};
        std::atomic<::Platform::DateTimeKind> standardKind{::Platform::DateTimeKind::Unspecified};
        std::atomic<std::int64_t> startedAtMonotonic{0};
    };
    Slot m_slots[2];
    // The published slot, or -1 before the first Init.
    std::atomic<int> m_active{-1};
    // Orders writers among themselves only; readers never touch it.
    std::mutex m_writer;
};

}  // namespace VRDA::Domain::System
