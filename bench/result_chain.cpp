// The cost of the asynchronous result chain that every use case and repository runs on, each beside
// the same work on a minimal coroutine task (bench/baseline), the floor the ratios are taken against.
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
