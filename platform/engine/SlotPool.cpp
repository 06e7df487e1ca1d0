#include "platform/engine/SlotPool.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VRDA_POISON_FREED_SLOTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VRDA_POISON_FREED_SLOTS 1
#endif
#endif
#ifdef VRDA_POISON_FREED_SLOTS
#include <sanitizer/asan_interface.h>
#endif

namespace Platform::Engine::detail {

// Those freed for reuse, then the rest of the newest block.
struct SlotPool {
    std::size_t bytes = 0;
    std::vector<void*> freed;
    char* next = nullptr;
    char* end = nullptr;
};

namespace {

// A block starts on a boundary of its own size, and its first line names its pool: a freed slot
// finds its way back by its address.
constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::size_t kBlockHeader = 64;
static_assert(kLargestSlot % kSlotAlignment == 0 && kBlockHeader % kSlotAlignment == 0);

struct Pools {
    std::mutex mutex;
    std::array<SlotPool*, kLargestSlot / kSlotAlignment> bySize{};
};

// Never destroyed: slots may still be freed while the process ends. Pools and blocks are never
// given back, as a scene that had this many objects will have them again.
Pools& ThePools() {
    static auto* pools = new Pools();
    return *pools;
}

void Poison(void* slot, std::size_t bytes) noexcept {
#ifdef VRDA_POISON_FREED_SLOTS
    ASAN_POISON_MEMORY_REGION(slot, bytes);
#else
    (void)slot;
    (void)bytes;
#endif
}

void Unpoison(void* slot, std::size_t bytes) noexcept {
#ifdef VRDA_POISON_FREED_SLOTS
    ASAN_UNPOISON_MEMORY_REGION(slot, bytes);
#else
    (void)slot;
    (void)bytes;
#endif
}

std::size_t SlotBytes(std::size_t size) noexcept {
    return (size + kSlotAlignment - 1) / kSlotAlignment * kSlotAlignment;
}

// Under the lock.
SlotPool& MakePool(std::size_t size) {
    auto* pool = new SlotPool();
    pool->bytes = SlotBytes(size);
    return *pool;
}

}  // namespace

SlotPool& NewSlotPool(std::size_t size) {
    std::lock_guard lock(ThePools().mutex);
    return MakePool(size);
}

SlotPool& SlotPoolOfSize(std::size_t size) {
    Pools& pools = ThePools();
    std::lock_guard lock(pools.mutex);
    SlotPool*& pool = pools.bySize[SlotBytes(size) / kSlotAlignment - 1];
    if (pool == nullptr) {
        pool = &MakePool(size);
    }
    return *pool;
}

void* TakeSlot(SlotPool& pool) {
    std::lock_guard lock(ThePools().mutex);
    void* slot = nullptr;
    if (!pool.freed.empty()) {
        slot = pool.freed.back();
        pool.freed.pop_back();
    } else {
        if (static_cast<std::size_t>(pool.end - pool.next) < pool.bytes) {
            auto* block = static_cast<char*>(::operator new (kBlockBytes, std::align_val_t{kBlockBytes}));
            *reinterpret_cast<SlotPool**>(block) = &pool;
            Poison(block + kBlockHeader, kBlockBytes - kBlockHeader);  // only the slots handed out are open
            pool.next = block + kBlockHeader;
            pool.end = block + kBlockBytes;
        }
        slot = pool.next;
        pool.next += pool.bytes;
    }
    Unpoison(slot, pool.bytes);
    return slot;
}

void ReturnSlot(void* slot) noexcept {
    const auto address = reinterpret_cast<std::uintptr_t>(slot);
    SlotPool* pool = *reinterpret_cast<SlotPool**>(address & ~std::uintptr_t{kBlockBytes - 1});
    std::lock_guard lock(ThePools().mutex);
    try {
        pool->freed.push_back(slot);
    } catch (...) {
        // No room to note the slot: it is lost, not reused.
    }
    Poison(slot, pool->bytes);
}

}  // namespace Platform::Engine::detail
