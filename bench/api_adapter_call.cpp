// The header asks for FP and TP every frame: one adapter call over a facade that answers a finished
// task, beside the bare facade call. The allocations counter is per call (the replaced global
// operator new counts them).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/AllocationCount.h"
#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IUserApi.h"
#include "platform/async/Task.h"
#include "ui/api/AdapterOperations.h"
#include "ui/api/GameApiManager.h"

namespace {

using namespace VRDA;

// Every operation answers one finished success of its type, made once.
class FinishedUserApi final : public Infrastructure::Api::IUserApi {
public:
#define VRDA_BENCH_ROW(Id, Name, Result, Params, Args, Step) \
    Result Name Params override {                            \
        Ignore Args;                                         \
        return Finished<Result>();                           \
    }
    VRDA_USER_API_OPERATIONS(VRDA_BENCH_ROW)
#undef VRDA_BENCH_ROW

private:
    template <class... A>
    static void Ignore(const A&...) {}

    template <class T>
    static T Finished() {
        static const T task = [] {
            typename T::ValueType response;
            response.Complete();
            return Platform::Tasks::FromResult(std::move(response));
        }();
        return task;
    }
};

struct Installed {
    FinishedUserApi facade;
    Infrastructure::Api::ApiManager::StandIns standIns;
    const Infrastructure::Api::ApiManager::StandIns* previous;
    Installed() {
        standIns.userApi = &facade;
        previous = Infrastructure::Api::ApiManager::InstallStandIns(&standIns);
    }
    ~Installed() { Infrastructure::Api::ApiManager::InstallStandIns(previous); }
};

void BM_BareFacadeGetFP(benchmark::State& state) {
    Installed installed;
    Infrastructure::Api::IUserApi& facade = installed.facade;
    const std::size_t before = Bench::g_allocations.load();
    for (auto _ : state) {
        auto task = facade.GetFP();
        benchmark::DoNotOptimize(task);
    }
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(Bench::g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BareFacadeGetFP);

void BM_AdapterGetFP(benchmark::State& state) {
    Installed installed;
    UI::Api::GameApiManager api;
    Infrastructure::Api::IUserApi& adapter = api.UserApi();
    const std::size_t before = Bench::g_allocations.load();
    for (auto _ : state) {
        auto task = adapter.GetFP();
        benchmark::DoNotOptimize(task);
    }
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(Bench::g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AdapterGetFP);

// The header's frame: both gauges through the manager's property, as the screens reach them.
void BM_AdapterGetFPAndTPThroughTheManager(benchmark::State& state) {
    Installed installed;
    UI::Api::GameApiManager api;
    for (auto _ : state) {
        auto fp = api.UserApi().GetFP();
        auto tp = api.UserApi().GetTP();
        benchmark::DoNotOptimize(fp);
        benchmark::DoNotOptimize(tp);
    }
}
BENCHMARK(BM_AdapterGetFPAndTPThroughTheManager);

}  // namespace
