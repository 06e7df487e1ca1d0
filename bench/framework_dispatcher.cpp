// The framework's main-thread dispatcher: what an idle one adds to a frame, and what a commit costs
// when four threads commit 1,000 routines for one frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <barrier>
#include <filesystem>
#include <thread>
#include <vector>

#include "bench/AllocationCount.h"
#include "framework/Kestro.h"
#include "platform/engine/HeadlessHost.h"

namespace {

using KestroFramework::Kestro;
using Platform::Engine::HeadlessHost;
using Platform::Engine::Routine;

// A framework over a folder of its own, booted, for the life of a benchmark.
class BootedFramework {
public:
    // Saving the statics in the initializer list puts the copy ahead of TestEntryPoint, so the
    // destructor has the state from before the boot to put back.
    explicit BootedFramework(HeadlessHost& host) : m_saved(Kestro::SaveStaticsForTesting()) {
        // The process id keeps benchmark processes running at the same time out of each other's
        // folders; two instances within one process would share a path.
        m_base = std::filesystem::temp_directory_path() / ("bench_framework_" + std::to_string(::getpid()));
        Kestro::TestEntryPoint(m_base.string());
        host.Step(3);
    }
    ~BootedFramework() {
        Kestro::RestoreStaticsForTesting(std::move(m_saved));
        std::filesystem::remove_all(m_base);
    }

private:
    std::shared_ptr<Kestro::StaticsForTesting> m_saved;
    std::filesystem::path m_base;
};

// Three unmeasured frames come first, and the allocation count is read after them, so their
// allocations stay out of the average. kAvgIterations divides the difference by the iterations:
// 600 allocations over 300 frames report 2.
void RunFrames(benchmark::State& state, HeadlessHost& host) {
    host.Step(3);
    const long before = Bench::g_allocations.load();
    for (auto _ : state) {
        host.Loop().RunFrame(1.0 / 30.0);
    }
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(Bench::g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_FrameWithoutFramework(benchmark::State& state) {
    HeadlessHost host;
    host.BootEmptyScene();
    RunFrames(state, host);
}
BENCHMARK(BM_FrameWithoutFramework);

void BM_FrameWithIdleDispatcher(benchmark::State& state) {
    HeadlessHost host;
    host.BootEmptyScene();
    BootedFramework framework(host);
    RunFrames(state, host);
}
BENCHMARK(BM_FrameWithIdleDispatcher);

// The coroutine keeps only the pointer, so the counter must outlive every committed routine.
Routine Noop(std::atomic<long>* ran) {
    ran->fetch_add(1, std::memory_order_relaxed);
    co_return;
}

// Four threads commit 250 routines each; then one frame starts all 1,000.
void BM_ThousandCommitsFromFourThreadsInOneFrame(benchmark::State& state) {
    HeadlessHost host;
    host.BootEmptyScene();
    BootedFramework framework(host);
    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 250;
    std::atomic<long> ran{0};
    std::atomic<bool> stop{false};
    // One more than the workers, because the benchmark thread arrives at both barriers too.
    std::barrier start(THREADS + 1);
    std::barrier done(THREADS + 1);
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t) {
        workers.emplace_back([&] {
            for (;;) {
                start.arrive_and_wait();
                if (stop.load()) {
                    return;
                }
                for (int i = 0; i < PER_THREAD; ++i) {
                    Kestro::Mainthread_Commit(Noop(&ran));
                }
                done.arrive_and_wait();
            }
        });
    }
    for (auto _ : state) {
        start.arrive_and_wait();
        // Holds the frame back until all four workers have committed their 250.
        done.arrive_and_wait();
        host.Loop().RunFrame(1.0 / 30.0);
    }
    // Set before the barrier opens, so the woken workers see it and return. They never reach the
    // done barrier on this pass, so waiting there would hang.
    stop.store(true);
    start.arrive_and_wait();
    for (auto& worker : workers) {
        worker.join();
    }
    // Ten iterations, for example, must have run 10 * 4 * 250 = 10,000 routines.
    if (ran.load() != static_cast<long>(state.iterations()) * THREADS * PER_THREAD) {
        state.SkipWithError("not every committed routine ran");
    }
    state.SetItemsProcessed(state.iterations() * THREADS * PER_THREAD);
}
// Wall time, since the main thread's CPU time would leave out the workers' commits.
BENCHMARK(BM_ThousandCommitsFromFourThreadsInOneFrame)->UseRealTime();

}  // namespace
