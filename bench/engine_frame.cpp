// One frame of a busy scene: 10,000 objects whose component has an Update hook and 1,000 running
// routines; and the same frame with 1,000 tasks awaiting the next frame as well. Beside them, the floor
// of that work: a plain loop of virtual calls over contiguous objects and bare coroutine resumes.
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

class PlainUpdatable {
public:
    virtual ~PlainUpdatable() = default;
    virtual void Update() = 0;
};

class PlainTicker final : public PlainUpdatable {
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

void BM_Baseline_PlainLoopOf10000UpdatesAnd1000Resumes(benchmark::State& state) {
    std::vector<PlainTicker> tickers(10'000);
    std::vector<PlainUpdatable*> updates;
    for (auto& ticker : tickers) {
        updates.push_back(&ticker);
    }
    long steps = 0;
    std::vector<PlainRoutine> routines;
    for (int i = 0; i < 1'000; ++i) {
        routines.push_back(PlainForever(&steps));
    }
    for (auto _ : state) {
        for (PlainUpdatable* update : updates) {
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
BENCHMARK(BM_Baseline_PlainLoopOf10000UpdatesAnd1000Resumes)->Unit(benchmark::kMicrosecond);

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
