// The cost of the two largest cached master queries over a master.db of a full game's size: the
// first build happens inside the first screen that needs cards or stories, every later read on
// every request that does.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/GeneratedMaster.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/EventEx.h"
#include "infrastructure/db/component/StoryPartExt.h"

namespace {

namespace Component = VRDA::Infrastructure::DB::Component;
using VRDA::Bench::CARDS;
using VRDA::Bench::Master;

void BM_CardCatalogueFirstBuild(benchmark::State& state) {
    const auto& db = Master();
    std::size_t cards = 0;
    for (auto _ : state) {
        Component::CardExt::Clear();
        Component::EventEx::Clear();
        cards = Component::CardExt::FetchCards(db)->size();
    }
    state.counters["cards"] = static_cast<double>(cards);
    if (cards != CARDS) {
        state.SkipWithError("the generated catalogue lost cards");
    }
}
BENCHMARK(BM_CardCatalogueFirstBuild)->Unit(benchmark::kMillisecond);

void BM_CardCatalogueCachedRead(benchmark::State& state) {
    const auto& db = Master();
    Component::CardExt::FetchCards(db);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Component::CardExt::FetchCards(db));
    }
}
BENCHMARK(BM_CardCatalogueCachedRead);

void BM_StoryTreeFirstBuild(benchmark::State& state) {
    const auto& db = Master();
    std::size_t episodes = 0;
    for (auto _ : state) {
        Component::StoryPartExt::Clear();
        episodes = Component::StoryPartExt::FetchStorySets(db)->size();
    }
    state.counters["episodes"] = static_cast<double>(episodes);
}
BENCHMARK(BM_StoryTreeFirstBuild)->Unit(benchmark::kMillisecond);

void BM_StoryTreeCachedRead(benchmark::State& state) {
    const auto& db = Master();
    Component::StoryPartExt::FetchStorySets(db);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Component::StoryPartExt::FetchStorySets(db));
    }
}
BENCHMARK(BM_StoryTreeCachedRead);

}  // namespace
