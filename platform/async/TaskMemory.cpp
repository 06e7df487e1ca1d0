#include "platform/async/TaskMemory.h"

#include <array>
#include <new>

// Under the sanitizers every block goes to the heap, so that a use after free is still seen.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VRDA_TASK_BLOCKS_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VRDA_TASK_BLOCKS_ON_HEAP 1
#endif
#endif

namespace Platform::detail {
namespace {

#ifndef VRDA_TASK_BLOCKS_ON_HEAP

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 64;  // blocks up to 1 KiB
// What a thread keeps for reuse at most, over all sizes: a chain of a thousand steps fits.
constexpr std::size_t kKeptBytes = std::size_t{1} << 20;

struct FreeBlock {
    FreeBlock* next;
};

// Plain data, so that reaching it costs no initialisation check on the hot path.
struct ThreadBlocks {
    std::array<FreeBlock*, kClasses> heads;
    std::size_t keptBytes;
    bool registered;
    bool closed;
};

thread_local ThreadBlocks t_blocks{};

// Gives the kept blocks back to the heap when the thread ends; blocks freed after that go
// straight to the heap.
struct ThreadBlocksReaper {
    ~ThreadBlocksReaper() {
        t_blocks.closed = true;
        for (FreeBlock*& head : t_blocks.heads) {
            while (head != nullptr) {
                FreeBlock* next = head->next;
                ::operator delete(static_cast<void*>(head));
                head = next;
            }
        }
        t_blocks.keptBytes = 0;
    }
};

void Register() {
    thread_local ThreadBlocksReaper reaper;
    (void)reaper;
    t_blocks.registered = true;
}

constexpr std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

#endif

}  // namespace

void* AllocateTaskBlock(std::size_t size) {
#ifndef VRDA_TASK_BLOCKS_ON_HEAP
    if (size != 0 && size <= kGrain * kClasses) {
        const std::size_t sizeClass = ClassOf(size);
        ThreadBlocks& blocks = t_blocks;
        if (FreeBlock* block = blocks.heads[sizeClass]) {
            blocks.heads[sizeClass] = block->next;
            blocks.keptBytes -= (sizeClass + 1) * kGrain;
            return block;
        }
        // Rounded up, so that the block can be kept for any size of its class.
        return ::operator new((sizeClass + 1) * kGrain);
    }
#endif
    return ::operator new(size);
}

void FreeTaskBlock(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
#ifndef VRDA_TASK_BLOCKS_ON_HEAP
    if (size != 0 && size <= kGrain * kClasses) {
        const std::size_t sizeClass = ClassOf(size);
        const std::size_t bytes = (sizeClass + 1) * kGrain;
        ThreadBlocks& blocks = t_blocks;
        if (!blocks.closed && blocks.keptBytes + bytes <= kKeptBytes) {
            if (!blocks.registered) {
                Register();
            }
            auto* freed = static_cast<FreeBlock*>(block);
            freed->next = blocks.heads[sizeClass];
            blocks.heads[sizeClass] = freed;
            blocks.keptBytes += bytes;
            return;
        }
    }
#endif
    (void)size;
    ::operator delete(block);
}

}  // namespace Platform::detail
