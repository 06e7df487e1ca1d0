// Text measuring over 1,000 labels: cold (every width asked of the face), laid out again from
// the measured widths, and cached; and one layout pass over a 500-cell grid.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"

namespace {

using namespace Platform::Engine;
using namespace Platform::UI;

std::string LabelText(int i, int round) {
    return "所持数 <color=#FFCC00>" + std::to_string(i * 37 + round * 100'003) + "</color> 個 / Lv." +
           std::to_string(i % 90);
}

struct Labels {
    HeadlessHost host;
    std::vector<Text*> texts;

    Labels() {
        host.BootEmptyScene();
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        for (int i = 0; i < 1'000; ++i) {
            GameObject* object = GameObject::CreateUI("Label", canvas);
            object->GetRectTransform()->SetSizeDelta({800, 40});
            auto& text = object->AddComponent<Text>();
            text.SetFontSize(24 + i % 3 * 4);
            texts.push_back(&text);
        }
        SetTexts(0);
        Measure();  // opens the face at every size once
    }
    void SetTexts(int round) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i]->SetText(LabelText(static_cast<int>(i), round));
    }
    // What a layout pass asks of every label.
    float Measure() {
        float total = 0;
        for (Text* text : texts)
            total += text->PreferredWidth() + text->PreferredHeight();
        return total;
    }
};

// Labels never measured before: every run of text goes to the face.
void BM_Measure1000LabelsCold(benchmark::State& state) {
    Labels labels;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FontLibrary::Default().ClearMeasureCache();
        labels.SetTexts(++round);
        state.ResumeTiming();
        benchmark::DoNotOptimize(labels.Measure());
    }
}
BENCHMARK(BM_Measure1000LabelsCold)->Unit(benchmark::kMicrosecond);

// Labels whose text was set again to what the face already measured: laid out anew from the
// per-size widths.
void BM_Measure1000LabelsRemeasured(benchmark::State& state) {
    Labels labels;
    for (auto _ : state) {
        state.PauseTiming();
        labels.SetTexts(1);
        labels.SetTexts(0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(labels.Measure());
    }
}
BENCHMARK(BM_Measure1000LabelsRemeasured)->Unit(benchmark::kMicrosecond);

// The same labels asked again, as every later layout pass does.
void BM_Measure1000LabelsCached(benchmark::State& state) {
    Labels labels;
    for (auto _ : state) {
        benchmark::DoNotOptimize(labels.Measure());
    }
}
BENCHMARK(BM_Measure1000LabelsCached)->Unit(benchmark::kMicrosecond);

void BM_Rebuild500CellGrid(benchmark::State& state) {
    HeadlessHost host;
    host.BootEmptyScene();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* grid = GameObject::CreateUI("Grid", canvas);
    grid->GetRectTransform()->SetSizeDelta({1800, 1000});
    auto& layout = grid->AddComponent<GridLayoutGroup>();
    layout.SetCellSize({80, 40});
    layout.SetSpacing({4, 4});
    for (int i = 0; i < 500; ++i) {
        GameObject::CreateUI("Cell", grid);
    }
    for (auto _ : state) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*grid->GetRectTransform());
    }
}
BENCHMARK(BM_Rebuild500CellGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
