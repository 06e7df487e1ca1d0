// One frame of a busy scene: 10,000 objects whose component has an Update hook and 1,000 running
// routines; and the same frame with 1,000 tasks awaiting the next frame as well.
#include <benchmark/benchmark.h>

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
