// The fight's HP gauge as a replay drives it at 30 fps: the fill changes every frame and the
// slanted mesh is rebuilt from it. Reports the allocations per rebuild, which should be none once
// the gauge has drawn once.
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Canvas.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/scene/common/battle/HPGauge.h"
#include "ui/scene/common/battle/HPGaugeImage.h"

namespace {

using namespace Platform::Engine;
using VRDA::UI::Scene::Common::Battle::HPGauge;

void BM_HPGaugeFillChangedEveryFrame(benchmark::State& state) {
    HeadlessHost host;
    host.BootEmptyScene();
    VRDA::UI::Layout::Card::RegisterCardLayouts();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    auto& gauge = *Templates::Instantiate(VRDA::UI::Layout::Card::HP_GAUGE, canvas)->GetComponent<HPGauge>();
    auto& fill = *gauge.GetParts().gaugeImage;
    host.Step();
    benchmark::DoNotOptimize(fill.Mesh().size());
    int frame = 0;
    long allocations = 0;
    for (auto _ : state) {
        // HP falling from full to nothing over 300 frames, then again.
        gauge.UpdateUI(1.0f - static_cast<float>(frame++ % 300) / 300.0f);
        const long before = Bench::g_allocations.load(std::memory_order_relaxed);
        benchmark::DoNotOptimize(fill.Mesh().data());
        allocations += Bench::g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations_per_rebuild"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["rebuilds"] = static_cast<double>(fill.RebuildCount());
}
BENCHMARK(BM_HPGaugeFillChangedEveryFrame)->Unit(benchmark::kMicrosecond);

// The gauge's own part of a rebuild, the slant over its kept vertex list, into a mesh builder
// that is reused as well: what the gauge itself adds to the engine's rebuild.
class SlantProbe final : public VRDA::UI::Scene::Common::Battle::HPGaugeImage {
public:
    void Populate(Platform::UI::VertexHelper& vh) { OnPopulateMesh(vh); }
};

void BM_HPGaugeSlantOnly(benchmark::State& state) {
    HeadlessHost host;
    host.BootEmptyScene();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    GameObject* object = GameObject::CreateUI("Fill", canvas);
    object->GetRectTransform()->SetSizeDelta({600, 50});
    auto& probe = object->AddComponent<SlantProbe>();
    benchmark::DoNotOptimize(probe.Mesh().size());
    Platform::UI::VertexHelper vh;
    probe.Populate(vh);
    long allocations = 0;
    for (auto _ : state) {
        vh.Clear();
        const long before = Bench::g_allocations.load(std::memory_order_relaxed);
        probe.Populate(vh);
        allocations += Bench::g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(vh.Vertices().data());
    }
    state.counters["allocations_per_rebuild"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HPGaugeSlantOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
