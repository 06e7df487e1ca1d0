// The cost of the asynchronous result chain that every use case and repository runs on.
#include <benchmark/benchmark.h>

#include "domain/system/ResultExt.h"

namespace {

using VRDA::Domain::System::IResult;
using VRDA::Domain::System::Result;
namespace ResultExt = VRDA::Domain::System::ResultExt;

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
    state.SetItemsProcessed(state.iterations() * steps);
    state.counters["ns_per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations() * steps),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FlatMapAsyncChainThroughContext)->Arg(1000)->Unit(benchmark::kMicrosecond);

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

}  // namespace
