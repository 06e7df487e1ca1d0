#pragma once

// Counts the process's allocations for the benchmarks that report them: included by the one
// source file of a benchmark executable, it replaces the global operator new and delete.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace Bench {
inline std::atomic<long> g_allocations{0};
}  // namespace Bench

// All out of line: inlined into a caller, malloc() and free() behind the counting operators look
// like mismatched pairs to the optimiser's checks.
[[gnu::noinline]] void* operator new(std::size_t size) {
    Bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
