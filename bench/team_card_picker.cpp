// The fight team's card picker over 1,000 cards, its list scrolled from the first row to the last and
// back to the top, half a row per frame, as a finger drags it. Each iteration is one whole engine frame;
// the counters give the heap allocations per frame and, over the whole run, the objects made under the
// dialog and the pictures asked for while scrolling, both of which should be none: the 28 views are bound
// again, never made, and every icon was loaded when the picker was prepared.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCount.h"
#include "bench/DialogAlone.h"
#include "infrastructure/data/team/EditCardData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/team/TeamLayouts.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/team/FightCardSelectDialog.h"

namespace {

namespace Data = VRDA::Infrastructure::Data;
using Platform::Engine::GameObject;
using VRDA::UI::Scene::Common::Team::FightCardSelectDialog;

constexpr int CARDS = 1'000;

struct Picker {
    VRDA::Testing::Shell::ShellWorld world;
    FightCardSelectDialog* dialog = nullptr;
    Platform::Engine::RectTransform* content = nullptr;
    float offset = 0;
    float end = 0;
    float step = 0;

    Picker() {
        dialog = Bench::DialogAlone<FightCardSelectDialog>(world,
                                                           VRDA::UI::Layout::Team::FIGHT_CARD_SELECT_DIALOG);
        FightCardSelectDialog::Cards cards;
        for (int uid = 1; uid <= CARDS; ++uid) {
            Data::Team::EditCardData::Fields fields;
            fields.card.uid = uid;
            fields.card.id = uid % 97;
            fields.card.fighterId = 101 + uid % 4;
            fields.card.level = uid % 60;
            fields.card.rarityType = static_cast<Data::Card::CardData::Rarity>(1 + uid % 4);
            fields.card.awakeningBeforeIconResourceId = "icon_" + std::to_string(uid);
            cards.push_back(std::make_shared<const Data::Team::EditCardData>(std::move(fields)));
        }
        world.Finish(dialog->Initialize(std::move(cards)));
        // An empty slot lists every card.
        dialog->StartFighterSelect(nullptr, {}, Data::Team::FightTeamData::SlotData(1));
        world.Host().Step(30);
        content = dialog->GetPickerParts()
                      .itemRecyclingScroll->GetGameObject()
                      .GetComponent<Platform::UI::ScrollRect>()
                      ->Content();
        const auto* view = dialog->GetPickerParts().itemRecyclingScroll->GetGameObject().GetRectTransform();
        end = content->Size().y - view->Size().y;
        step = 0.5f * (200 * FightCardSelectDialog::CARD_ICON_SCALE.y + 12);
    }

    void ScrollOneFrame() {
        offset = offset + step > end ? 0 : offset + step;
        content->SetAnchoredPosition({0, offset});
        world.Host().Step();
    }

    std::size_t ObjectsUnderDialog() const {
        return dialog->GetGameObject().GetComponentsInChildren<Platform::Engine::Transform>(true).size();
    }
};

void BM_CardPickerScrolledFrame(benchmark::State& state) {
    Picker picker;
    if (picker.dialog->ShowCardDataList().size() != static_cast<std::size_t>(CARDS) || picker.end <= 0) {
        state.SkipWithError("the picker did not list every card in a list longer than its view");
        return;
    }
    const std::size_t objects = picker.ObjectsUnderDialog();
    const std::size_t asked = picker.world.Facades().Asset().OnGetSprite.Calls().size();
    long allocations = 0;
    for (auto _ : state) {
        const long before = Bench::g_allocations.load(std::memory_order_relaxed);
        picker.ScrollOneFrame();
        allocations += Bench::g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["objects_made"] =
        static_cast<double>(picker.ObjectsUnderDialog()) - static_cast<double>(objects);
    state.counters["pictures_asked"] =
        static_cast<double>(picker.world.Facades().Asset().OnGetSprite.Calls().size() - asked);
    state.counters["frames_per_pass"] = picker.end / picker.step;
    // At the end of the list the views hold its last card: the frames above did scroll through it.
    picker.content->SetAnchoredPosition({0, picker.end});
    picker.world.Host().Step(2);
    bool lastShown = false;
    for (GameObject* view : picker.dialog->IconViews()) {
        const auto* icon = view->GetComponentInChildren<VRDA::UI::Scene::Common::Card::FullCardIcon>(true);
        lastShown = lastShown || (view->ActiveSelf() && icon != nullptr && icon->CardData() != nullptr &&
                                  icon->CardData()->UID() == picker.dialog->ShowCardDataList().back()->UID());
    }
    if (!lastShown) {
        state.SkipWithError("the views never reached the last card");
    }
}
BENCHMARK(BM_CardPickerScrolledFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
