// The cost of the asynchronous result chain that every use case and repository runs on, each beside
// the same work on a minimal coroutine task (bench/baseline), the floor the ratios are taken against.
//
// Figures for the chained step: release, pinned to three cores of a machine shared with other builds
// (load average given), pairs interleaved in one process, CPU-time medians:
//   bench_result_chain --benchmark_filter=Chain --benchmark_repetitions=5
//     --benchmark_enable_random_interleaving=true (one command)
// - before (load 47, medians of five): 276 ns a step against 91 ns, 3.03x; an eighth of the time
//   was the dynamic linker's look-up of the async library's thread-locals, which it has needed since
//   the layers became shared libraries.
// - after (thread-locals at a fixed offset, the running thread's own posts queued without the lock):
//   291 ns against 140 ns, 2.08x at load 62; 1.36x, 2.22x, 1.64x at load 21-22 (185-307 ns against
//   113-195 ns); median of fifteen at load 27, 266 ns against 132 ns, 2.02x. Aim: 1.5x. What is left
//   is the task design's own: per step four blocks (the returned task's state, the continuation,
//   the selector's coroutine frame and its state), a lock on each state it completes or continues,
//   the continuation's holds on the context and the states, and a type-erased item moved into and
//   out of the context's queue, where the floor moves one coroutine handle.
//
// Instructions, counted with callgrind (valgrind --tool=callgrind): a chained step 1,432, the await of
// a finished task 29. The step's figure is the rise of the whole run's count between a run with
// --benchmark_min_time=0.05 and one with 0.4, over the rise in calls of Step. callgrind's inclusive
// cost of the benchmark misses part of each step (it reads about 1,300): a routine's frame is
// destroyed from inside its own final suspension, which callgrind sees as a recursion.
#include <benchmark/benchmark.h>

#include "bench/baseline/MinimalTask.h"
#include "domain/system/ResultExt.h"

namespace {

using VRDA::Domain::System::IResult;
using VRDA::Domain::System::Result;
namespace ResultExt = VRDA::Domain::System::ResultExt;
using Bench::Baseline::HopToQueue;
using Bench::Baseline::MinimalQueue;
using Bench::Baseline::MinimalTask;

void CountSteps(benchmark::State& state, int steps) {
    state.SetItemsProcessed(state.iterations() * steps);
    state.counters["ns_per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations() * steps),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

Platform::Task<IResult<int>> Step(int value) {
    co_return Result::Success(value + 1);
}

// A chain of steps that each continue a task with a further asynchronous step, pumped
// through the main thread's kind of context.
void BM_FlatMapAsyncChainThroughContext(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    auto context = Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope(context);
    for (auto _ : state) {
        Platform::Task<IResult<int>> chain = Platform::Tasks::FromResult(Result::Success(0));
        for (int i = 0; i < steps; ++i) {
            chain = ResultExt::FlatMapAsync(chain, [](int v) { return Step(v); });
        }
        context->RunUntilIdle();
        if (chain.Result().AsSuccess()->Result() != steps) {
            state.SkipWithError("wrong chain result");
        }
    }
    CountSteps(state, steps);
}
BENCHMARK(BM_FlatMapAsyncChainThroughContext)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The floor of one chained step: one frame, the same result type, one hop through a queue.
MinimalTask<IResult<int>> MinimalStep(int value) {
    return MinimalTask<IResult<int>>::FromResult(Result::Success(value + 1));
}

MinimalTask<IResult<int>> MinimalFlatMap(MinimalTask<IResult<int>> source) {
    IResult<int> value = co_await source;
    co_await HopToQueue{};
    if (const auto* success = value.AsSuccess()) {
        MinimalTask<IResult<int>> next = MinimalStep(success->Result());
        co_return co_await next;
    }
    co_return value;
}

void BM_Baseline_MinimalTaskChainThroughQueue(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    MinimalQueue queue;
    MinimalQueue::Current() = &queue;
    for (auto _ : state) {
        MinimalTask<IResult<int>> chain = MinimalTask<IResult<int>>::FromResult(Result::Success(0));
        for (int i = 0; i < steps; ++i) {
            chain = MinimalFlatMap(std::move(chain));
        }
        queue.RunUntilIdle();
        if (!chain.IsCompleted() || chain.Result().AsSuccess()->Result() != steps) {
            state.SkipWithError("wrong chain result");
        }
    }
    MinimalQueue::Current() = nullptr;
    CountSteps(state, steps);
}
BENCHMARK(BM_Baseline_MinimalTaskChainThroughQueue)->Arg(1000)->Unit(benchmark::kMicrosecond);

Platform::Task<long> AwaitFinished(Platform::Task<int> finished, int count) {
    long sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += co_await finished;
    }
    co_return sum;
}

void BM_AwaitFinishedTasks(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Platform::Task<int> finished = Platform::Tasks::FromResult(1);
    for (auto _ : state) {
        Platform::Task<long> sum = AwaitFinished(finished, count);
        benchmark::DoNotOptimize(sum.Result());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AwaitFinishedTasks)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The task lives in the caller for the whole run: the loop ends before the call returns.
MinimalTask<long> MinimalAwaitFinished(MinimalTask<int>& finished, int count) {
    long sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += co_await finished;
    }
    co_return sum;
}

void BM_Baseline_MinimalAwaitFinishedTasks(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    MinimalTask<int> finished = MinimalTask<int>::FromResult(1);
    for (auto _ : state) {
        MinimalTask<long> sum = MinimalAwaitFinished(finished, count);
        benchmark::DoNotOptimize(sum.Result());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Baseline_MinimalAwaitFinishedTasks)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
