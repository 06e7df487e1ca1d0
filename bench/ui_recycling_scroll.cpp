// A vertical recycling list of 10,000 entries in two columns: one frame with the list at rest
// (the baseline) and one in which the view has moved one line, so that the pool shifts a line.
// Every frame is a whole engine frame; the counters give the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCount.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "ui/common/component/scroll/IRecyclableScrollItem.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"

namespace {

using namespace Platform::Engine;
using namespace VRDA::UI::Component::Scroll;

constexpr float STEP = 110;  // an item 100 high and 10 apart

// What a screen's item does at the least: remember its entry.
class EntryItem : public Component, public IRecyclableScrollItem {
public:
    void UpdateItem(std::int32_t index) override { m_index = index; }
    void SetDataList(const DataListPtr& list) override { m_list = list; }

private:
    std::int32_t m_index = -1;
    DataListPtr m_list;
};

struct LongList {
    HeadlessHost host;
    RectTransform* content = nullptr;
    float offset = 0;

    LongList() {
        host.BootEmptyScene();
        Templates::Register("Entry", [](GameObject& root) {
            root.UseRectTransform().SetSizeDelta({300, 100});
            root.AddComponent<EntryItem>();
        });
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        GameObject* view = GameObject::CreateUI("List", canvas);
        view->GetRectTransform()->SetSizeDelta({620, 400});
        auto& scroll = view->AddComponent<Platform::UI::ScrollRect>();
        scroll.SetInertia(false);
        scroll.SetMovementType(Platform::UI::ScrollRect::MovementType::Unrestricted);
        GameObject* contentObject = GameObject::CreateUI("Content", view);
        content = contentObject->GetRectTransform();
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        scroll.SetContent(content);
        GameObject* prototype = GameObject::CreateUI("Prototype", view);
        prototype->GetRectTransform()->SetSizeDelta({300, 100});
        auto& list = view->AddComponent<ItemRecyclingScroll>(
            ItemRecyclingScroll::Settings{.scrollRect = &scroll,
                                          .spacing = {10, 10},
                                          .itemPrototype = prototype->GetRectTransform(),
                                          .itemTemplate = "Entry",
                                          .lineCount = 2});
        list.Initialize(MakeRecyclableDataList(std::vector<int>(10'000)));
        host.Step(3);
    }

    // One line further per call, back to the top before the last lines.
    void MoveOneLine(benchmark::State& state) {
        offset += STEP;
        if (offset > STEP * 4'990) {
            state.PauseTiming();
            offset = 0;
            content->SetAnchoredPosition({0, 0});
            host.Step();
            state.ResumeTiming();
            offset = STEP;
        }
        content->SetAnchoredPosition({0, offset});
    }
};

void BM_RecyclingListFrameAtRest(benchmark::State& state) {
    LongList list;
    const std::size_t before = Bench::g_allocations.load();
    for (auto _ : state) {
        list.host.Step();
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(Bench::g_allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RecyclingListFrameAtRest)->Unit(benchmark::kMicrosecond);

void BM_RecyclingListFrameShiftingALine(benchmark::State& state) {
    LongList list;
    const std::size_t before = Bench::g_allocations.load();
    for (auto _ : state) {
        list.MoveOneLine(state);
        list.host.Step();
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(Bench::g_allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RecyclingListFrameShiftingALine)->Unit(benchmark::kMicrosecond);

}  // namespace
