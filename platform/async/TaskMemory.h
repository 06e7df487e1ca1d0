#pragma once

#include <cstddef>
#include <memory>

// The memory of task states and coroutine frames. Every asynchronous step makes and frees a few of
// each, so they come from small per-thread lists of blocks freed before instead of the general heap.
namespace Platform::detail {

void* AllocateTaskBlock(std::size_t size);
void FreeTaskBlock(void* block, std::size_t size) noexcept;

template <class T>
struct TaskBlockAllocator {
    using value_type = T;

    TaskBlockAllocator() noexcept = default;
    template <class U>
    TaskBlockAllocator(const TaskBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateTaskBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { FreeTaskBlock(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const TaskBlockAllocator<U>&) const noexcept {
        return true;
    }
};

// The heap block of a coroutine frame, for a promise's operator new and delete.
struct TaskFrameMemory {
    static void* operator new(std::size_t size) { return AllocateTaskBlock(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeTaskBlock(frame, size); }
};

}  // namespace Platform::detail
