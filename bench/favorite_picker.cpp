// The favourite card picker opened over 3,000 cards with the cached filter and sort: the cards filtered by
// fighter, stably sorted by the key's chain and handed to the recycling list, which binds its 28 icons.
// Beside it, in the same run, a plain std::stable_sort of the same cards by one key: the opening should
// cost under four times that, and under 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/DialogAlone.h"
#include "infrastructure/data/team/EditCardData.h"
#include "platform/core/DateTime.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/layout/team/TeamEditLayouts.h"
#include "ui/scene/team/hen001/ui/FavoriteCardSelectDialog.h"

namespace {

namespace Data = VRDA::Infrastructure::Data;
using VRDA::UI::Scene::Team::HEN001::UI::FavoriteCardSelectDialog;

constexpr int CARDS = 3'000;

FavoriteCardSelectDialog::Cards ManyCards() {
    FavoriteCardSelectDialog::Cards cards;
    for (int uid = 1; uid <= CARDS; ++uid) {
        Data::Team::EditCardData::Fields fields;
        fields.card.uid = uid;
        fields.card.id = 1000 + uid % 97;
        fields.card.fighterId = 101 + uid % 4;
        fields.card.level = uid % 60;
        fields.card.effectValue = uid % 13;
        fields.card.timeStamp = Platform::DateTime(static_cast<std::int64_t>(uid) * 10'000'000LL);
        fields.card.rarityType = static_cast<Data::Card::CardData::Rarity>(1 + uid % 4);
        fields.card.awakeningBeforeIconResourceId = "icon_" + std::to_string(uid);
        cards.push_back(std::make_shared<const Data::Team::EditCardData>(std::move(fields)));
    }
    return cards;
}

struct Picker {
    VRDA::Testing::Shell::ShellWorld world;
    FavoriteCardSelectDialog* dialog = nullptr;

    Picker() {
        dialog = Bench::DialogAlone<FavoriteCardSelectDialog>(
            world, VRDA::UI::Layout::Team::FAVORITE_CARD_SELECT_DIALOG);
        world.Finish(dialog->Inintialize(ManyCards(), 3'000));
        world.Host().Step(3);
    }
};

// Opening the picker on an empty third slot: the cached filter (every fighter) and sort (rarity,
// descending), the 3,000 cards sorted and the 28 icons bound.
void BM_FavoritePickerOpening(benchmark::State& state) {
    Picker picker;
    for (auto _ : state) {
        picker.dialog->SetCursor(2, 0, 0, {});
        benchmark::DoNotOptimize(picker.dialog->SortCardDataList().data());
    }
    if (picker.dialog->SortCardDataList().size() != static_cast<std::size_t>(CARDS)) {
        state.SkipWithError("the picker did not list every card");
    }
}
BENCHMARK(BM_FavoritePickerOpening)->Unit(benchmark::kMicrosecond);

// The yardstick: the same cards copied and stably sorted by their rarity alone.
void BM_PlainStableSortByOneKey(benchmark::State& state) {
    const FavoriteCardSelectDialog::Cards cards = ManyCards();
    for (auto _ : state) {
        FavoriteCardSelectDialog::Cards sorted = cards;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a->RarityType() > b->RarityType(); });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_PlainStableSortByOneKey)->Unit(benchmark::kMicrosecond);

}  // namespace
