#pragma once

#include <cstddef>
#include <new>
#include <utility>

// The memory of task states and coroutine frames. Every asynchronous step makes and frees a few of
// each, so they come from small per-thread lists of blocks freed before instead of the general heap.
namespace Platform::detail {

void* AllocateTaskBlock(std::size_t size);
void FreeTaskBlock(void* block, std::size_t size) noexcept;

// Owns one T in a task block. Moving the box moves a pointer, so a large continuation that is handed
// on several times (registered, queued, taken to run) is built once and never moved itself.
template <class T>
class TaskBox {
    static_assert(alignof(T) <= alignof(std::max_align_t), "task blocks are aligned for ordinary types only");

public:
    static constexpr bool kRelocatesBitwise = true;

    template <class... Args>
    static TaskBox Make(Args&&... args) {
        void* block = AllocateTaskBlock(sizeof(T));
        try {
            return TaskBox(::new (block) T(std::forward<Args>(args)...));
        } catch (...) {
            FreeTaskBlock(block, sizeof(T));
            throw;
        }
    }

    TaskBox(TaskBox&& other) noexcept : m_item(std::exchange(other.m_item, nullptr)) {}
    TaskBox& operator=(TaskBox&&) = delete;
    TaskBox(const TaskBox&) = delete;
    ~TaskBox() {
        if (m_item) {
            m_item->~T();
            FreeTaskBlock(m_item, sizeof(T));
        }
    }

    T* operator->() const noexcept { return m_item; }
    T& operator*() const noexcept { return *m_item; }

private:
    explicit TaskBox(T* item) noexcept : m_item(item) {}

    T* m_item;
};

}  // namespace Platform::detail
