/*
 * Answers game time as a stored base plus the monotonic ticks passed since it was stored. Init
 * fills the slot that is not published and then points m_active at it. Now copies the published
 * slot and uses the copy only if the slot's sequence number was even and did not change meanwhile.
 * Writers queue on a mutex; readers take no lock.
 */
#include "domain/system/Datetime.h"

#include "platform/core/Clock.h"

namespace VRDA::Domain::System {

Datetime& Datetime::Instance() {
    static Datetime instance;
    return instance;
}

::Platform::DateTime Datetime::Now() {
    return Instance().Read();
}

void Datetime::Init(::Platform::DateTime standard) {
    Instance().Rebase(standard);
}

void Datetime::ResetForTesting() {
    Datetime& clock = Instance();
    // Waits for a running Rebase, which could otherwise publish its slot just after the reset and
    // undo it.
    std::lock_guard lock(clock.m_writer);
    clock.m_active.store(-1, std::memory_order_release);
}

::Platform::DateTime Datetime::GetAfterDateTime(std::int32_t offsetDay, std::int32_t hour) {
    // Read once, so that year, month and day belong to the same instant even around midnight.
    const ::Platform::DateTime now = Now();
    const ::Platform::DateTime today(now.Year(), now.Month(), now.Day(), 0, 0, 0, 0,
                                     ::Platform::DateTimeKind::Local);
    // At 23:10 on 31 October, offsetDay 1 and hour 5 give 05:00 on 1 November.
    return today.AddDays(offsetDay).AddHours(hour);
}

::Platform::DateTime Datetime::Read() const {
    const ::Platform::Clock& clock = ::Platform::Clock::Instance();
    for (;;) {
        const int active = m_active.load(std::memory_order_acquire);
        if (active < 0) {
            return clock.LocalNow();
        }
        // A slot changes only after another has been published in its place, so the retry
        // below happens only to a reader overtaken by two re-basings, and it reads the new slot.
        const Slot& slot = m_slots[active];
        const std::uint64_t before = slot.sequence.load(std::memory_order_acquire);
        const std::int64_t standardTicks = slot.standardTicks.load(std::memory_order_relaxed);
        const ::Platform::DateTimeKind standardKind = slot.standardKind.load(std::memory_order_relaxed);
        const std::int64_t startedAt = slot.startedAtMonotonic.load(std::memory_order_relaxed);
        // Keeps the three reads above from slipping past the second sequence check, which would
        // then miss a write that overlapped them.
        std::atomic_thread_fence(std::memory_order_acquire);
        if (before % 2 != 0 || slot.sequence.load(std::memory_order_relaxed) != before) {
            continue;
        }
        const std::int64_t elapsed = clock.MonotonicTicks() - startedAt;
        return ::Platform::DateTime(standardTicks, standardKind).AddTicks(elapsed);
    }
}

void Datetime::Rebase(::Platform::DateTime standard) {
    std::lock_guard lock(m_writer);
    // The stopwatch starts with the new base.
    const std::int64_t startedAt = ::Platform::Clock::Instance().MonotonicTicks();
    // Goes from -1 to 0, from 0 to 1 and from 1 to 0, so the slot written is not the published
    // one.
    const int next = m_active.load(std::memory_order_relaxed) == 0 ? 1 : 0;
    Slot& slot = m_slots[next];
    const std::uint64_t sequence = slot.sequence.load(std::memory_order_relaxed);
    slot.sequence.store(sequence + 1, std::memory_order_relaxed);
    // Because of this fence, a reader that sees a new field also sees the changed sequence number
    // and discards its copy.
    std::atomic_thread_fence(std::memory_order_release);
    slot.standardTicks.store(standard.Ticks(), std::memory_order_relaxed);
    slot.standardKind.store(standard.Kind(), std::memory_order_relaxed);
    slot.startedAtMonotonic.store(startedAt, std::memory_order_relaxed);
    slot.sequence.store(sequence + 2, std::memory_order_release);
    m_active.store(next, std::memory_order_release);
}

}  // namespace VRDA::Domain::System
