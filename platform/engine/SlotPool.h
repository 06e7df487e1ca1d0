#pragma once

#include <cstddef>

namespace Platform::Engine::detail {

// Slots for the engine's many small objects of one kind (components, routine frames), kept side
// by side in shared blocks so that a pass over them walks memory in order instead of visiting one
// heap block each. A freed slot is poisoned for the address sanitizer until it is used again, so
// a stale pointer is caught as it would be with a heap block of its own.
inline constexpr std::size_t kLargestSlot = 1024;
inline constexpr std::size_t kSlotAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

struct SlotPool;
// A pool of slots of size bytes (at most kLargestSlot) of its own; it lives as long as the process.
SlotPool& NewSlotPool(std::size_t size);
// The pool shared by everything of that size (at most kLargestSlot) that has no pool of its own.
SlotPool& SlotPoolOfSize(std::size_t size);
// Throws std::bad_alloc.
void* TakeSlot(SlotPool& pool);
// Back to the pool it came from, whichever that was.
void ReturnSlot(void* slot) noexcept;

template <class T>
SlotPool& SlotPoolOf() {
    static SlotPool& pool = NewSlotPool(sizeof(T));
    return pool;
}

}  // namespace Platform::Engine::detail
