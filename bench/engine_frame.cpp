// One frame of a busy scene: 10,000 objects whose component has an Update hook and 1,000 running
// routines; and the same frame with 1,000 tasks awaiting the next frame as well. Beside them, the floor
// of that work: a plain loop of virtual calls over contiguous objects and bare coroutine resumes, once
// as the compiler leaves it (it folds those calls away) and once with the calls kept.
//
// Figures: release, pinned to three cores of a machine shared with other builds (load average
// given), CPU-time medians of five repetitions interleaved in one process, the trees before and after
// run in turns, three batches each:
//   bench_engine_frame --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
// - before (load 31-50): the frame 65-102 us against the folded plain loop's 7.9-11.8 us: 7.2x to
//   9.9x, median of nine 8.8x.
// - after (the update pass reads a component's record only when the base hook ran; a routine's usual
//   step runs inline in the pass, its wait's kind kept beside the routine; load 31-50): the frame
//   54-71 us; against the folded plain loop (10-18 us) 3.9x to 5.3x, median 5.0x; against the plain
//   loop with its calls kept (20-27 us) 2.4x to 3.6x, median of six 2.85x. Aim: 3x.
// What the rest is, by the profile of the frame after: the update pass 60 %, the routines' pass 28 %,
// the routines' bodies 10 %. The folded plain loop makes no call at all (one increment through each
// pointer), which no engine can do with hooks of classes it has not seen, so the called loop is the
// floor. The update pass costs about 3.3 ns a component whether there are 1,000 or 20,000, and a
// component of 144 bytes costs the frame about what one of 80 does: it waits on the call, not on
// memory, and a plain loop making the same calls from a shared library into the program that defines
// the classes costs 2.7-3.0 ns a call on this machine, against 2.0-2.4 ns within one program. A
// routine's step costs about 20 ns against a bare resume's 2: its body, which makes and destroys an
// 80-byte wait every step, is a fifth of it, and the step reads the routine's shared state and frame
// and hands the state on to the next frame's list.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

#include "platform/engine/HeadlessHost.h"

namespace {

using namespace Platform;
using namespace Platform::Engine;

class Ticker : public Component {
public:
    long ticks = 0;

protected:
    void Update() override { ++ticks; }
};

class Idle : public Component {};

Routine Forever(long* steps) {
    for (;;) {
        ++*steps;
        co_yield Wait::NextFrame();
    }
}

Task<void> AwaitFrames(long* resumes, CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await NextFrame(LoopTiming::Update, token);
        ++*resumes;
    }
}

void Populate(HeadlessHost& host, long* steps) {
    GameObject* scene = GameObject::Create("Scene");
    for (int i = 0; i < 10'000; ++i) {
        GameObject* object = GameObject::Create("Object", scene);
        object->AddComponent<Ticker>();
        object->AddComponent<Idle>();
    }
    Component& runner = scene->AddComponent<Idle>();
    for (int i = 0; i < 1'000; ++i) {
        runner.StartCoroutine(Forever(steps));
    }
    host.Step(2);  // Start, and the first pass that drops the hookless component from the update list
}

void BM_FrameOf10000UpdatesAnd1000Routines(benchmark::State& state) {
    HeadlessHost host;
    long steps = 0;
    Populate(host, &steps);
    for (auto _ : state) {
        host.Loop().RunFrame(1.0 / 30.0);
    }
    benchmark::DoNotOptimize(steps);
    state.counters["routine_steps_per_frame"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameOf10000UpdatesAnd1000Routines)->Unit(benchmark::kMicrosecond);

// One hierarchy per plain side (Called tells them apart), so that what one side lets the compiler
// know about its classes does not change what it knows about the other's.
template <bool Called>
class PlainUpdatable {
public:
    virtual ~PlainUpdatable() = default;
    virtual void Update() = 0;
};

template <bool Called>
class PlainTicker final : public PlainUpdatable<Called> {
public:
    long ticks = 0;
    void Update() override { ++ticks; }
};

// A routine that only counts and suspends: the least a resumed routine can do.
struct PlainRoutine {
    struct promise_type {
        PlainRoutine get_return_object() {
            return PlainRoutine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    std::coroutine_handle<promise_type> handle;
};

PlainRoutine PlainForever(long* steps) {
    for (;;) {
        ++*steps;
        co_await std::suspend_always{};
    }
}

// Each frame: Update on every ticker, then one step of each routine.
template <class Updatable, class Ticker>
void RunPlainFrames(benchmark::State& state) {
    std::vector<Ticker> tickers(10'000);
    std::vector<Updatable*> updates;
    for (auto& ticker : tickers) {
        updates.push_back(&ticker);
    }
    long steps = 0;
    std::vector<PlainRoutine> routines;
    for (int i = 0; i < 1'000; ++i) {
        routines.push_back(PlainForever(&steps));
    }
    for (auto _ : state) {
        for (Updatable* update : updates) {
            update->Update();
        }
        for (const PlainRoutine& routine : routines) {
            routine.handle.resume();
        }
    }
    for (const PlainRoutine& routine : routines) {
        routine.handle.destroy();
    }
    benchmark::DoNotOptimize(steps);
    benchmark::DoNotOptimize(tickers.data());
}

void BM_Baseline_PlainLoopOf10000UpdatesAnd1000Resumes(benchmark::State& state) {
    RunPlainFrames<PlainUpdatable<false>, PlainTicker<false>>(state);
}
BENCHMARK(BM_Baseline_PlainLoopOf10000UpdatesAnd1000Resumes)->Unit(benchmark::kMicrosecond);

// The same with the calls left as calls. Above, the compiler sees the only class that derives from
// PlainUpdatable<false> and folds each call into an increment; an engine can never do that with the
// hooks of classes it has not seen, and pays one indirect call a component at the least. A second
// class of this hierarchy, never in the list, keeps these calls genuine.
class PlainIdle final : public PlainUpdatable<true> {
public:
    void Update() override {}
};

void BM_Baseline_PlainLoopOf10000CalledUpdatesAnd1000Resumes(benchmark::State& state) {
    PlainIdle idle;
    benchmark::DoNotOptimize(&idle);
    RunPlainFrames<PlainUpdatable<true>, PlainTicker<true>>(state);
}
BENCHMARK(BM_Baseline_PlainLoopOf10000CalledUpdatesAnd1000Resumes)->Unit(benchmark::kMicrosecond);

void BM_SameFramePlus1000TaskWaits(benchmark::State& state) {
    long steps = 0;
    long resumes = 0;
    CancellationTokenSource stop;
    {
        HeadlessHost host;
        Populate(host, &steps);
        std::vector<Task<void>> tasks;
        for (int i = 0; i < 1'000; ++i) {
            tasks.push_back(AwaitFrames(&resumes, stop.Token()));
        }
        for (auto _ : state) {
            host.Loop().RunFrame(1.0 / 30.0);
        }
        stop.Cancel();
        host.Step();
    }
    benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_SameFramePlus1000TaskWaits)->Unit(benchmark::kMicrosecond);

}  // namespace
