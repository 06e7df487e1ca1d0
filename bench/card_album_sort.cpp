// The card album re-sorted over 2,000 cards, as the album's controls do it: each pass makes one
// change (the direction, the rarity key, the owned-only switch, the fighter key, then a fighter
// filter and its removal, in turn), orders the whole album again by the key's chain and binds the 42
// pooled icons again. Beside it in the same run, a plain std::stable_sort of the same cards by one
// key: the ratio of the two is the figure to keep under 4, and the first under 2 ms. On a shared
// machine compare the two side by side, interleaved and pinned:
//   taskset -c 0-2 bench_card_album_sort --benchmark_repetitions=5
//       --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// It drives the shell over the tests' fake facades, so it links the test support as the card list's
// benchmark does, in a tree configured with the tests.
//
// Medians of five interleaved runs on three cores of the shared 15-core machine, load 70: the
// re-sort 0.226 ms (1,528 cards shown on average), the plain sort 0.059 ms: 3.8x; load 55: 0.396 ms
// against 0.100 ms, 3.96x. The profile: copying and dropping the lists of shared records 20 %, the
// chained keys read through function pointers and compared through std::function 35 %, the binding
// of the icons under 10 %.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/album/CardAlbumData.h"
#include "platform/engine/GameObject.h"
#include "tests/ui/scene/album/AlbumWorld.h"
#include "ui/scene/album/alb003/SceneManager.h"
#include "ui/scene/album/alb003/ui/CardAlbumUIPanel.h"
#include "ui/scene/common/CardFilterData.h"

namespace {

namespace Data = VRDA::Infrastructure::Data;
namespace Album = VRDA::UI::Scene::Album;
using Data::Album::CardAlbumData;
using Platform::Engine::GameObject;
using Rarity = Data::Card::CardData::Rarity;
using Attribute = Data::Card::CardData::Attribute;

constexpr int CARDS = 2'000;
constexpr int FIGHTERS = 12;

// Twelve fighters, four rarities and attributes, two cards in three owned, one in seven new.
Data::List<CardAlbumData> AlbumCards() {
    Data::List<CardAlbumData> cards;
    for (int id = 1; id <= CARDS; ++id) {
        cards.push_back(std::make_shared<const CardAlbumData>(
            id, nullptr, 101 + id % FIGHTERS, static_cast<Rarity>(1 + id % 4),
            static_cast<Attribute>(1 + (id / 4) % 4), id % 7 == 0, id % 3 != 0, false, false,
            "card_icon_" + std::to_string(id % 200)));
    }
    return cards;
}

// The card album screen over fake facades, opened on the cards with every icon loaded.
struct Screen {
    Album::Testing::AlbumWorld world;
    Platform::Task<bool> entry;

    Screen() {
        world.facades.Album().OnGetCardAlbumListData.AnswerAlways(
            Album::Testing::AlbumListAnswer<CardAlbumData>::Success(AlbumCards()));
        entry = world.Root().ChangeScene("ALB003");
        // The icons load twenty at a time through the asset facade's answers, however fast the
        // release build runs its frames.
        world.Host().RunUntil(
            [&] {
                return Panel() != nullptr && Panel()->GetGameObject().ActiveInHierarchy() &&
                       !world.Root().IsChangeScene();
            },
            std::chrono::seconds(60));
        world.Host().Step(10);
    }
    static Album::ALB003::UI::CardAlbumUIPanel* Panel() {
        auto* scene = GameObject::FindObjectOfType<Album::ALB003::SceneManager>();
        return scene ? scene->GetSceneParts().cardAlbumUIPanel : nullptr;
    }
};

void BM_CardAlbumResort(benchmark::State& state) {
    Screen screen;
    auto* panel = Screen::Panel();
    if (panel == nullptr || panel->CardAlbumSortList().size() != static_cast<std::size_t>(CARDS) ||
        panel->Icons().size() !=
            static_cast<std::size_t>(Album::ALB003::UI::CardAlbumUIPanel::SCROLL_OBJECT_NUM)) {
        state.SkipWithError("the card album did not stand over every card with its pooled icons");
        return;
    }
    const std::vector<Attribute> attributes = {Attribute(1), Attribute(2), Attribute(3), Attribute(4)};
    const std::vector<Rarity> rarities = {Rarity(1), Rarity(2), Rarity(3), Rarity(4)};
    std::vector<std::int32_t> everyFighter;
    for (int fighter = 101; fighter < 101 + FIGHTERS; ++fighter)
        everyFighter.push_back(fighter);
    const std::vector<std::int32_t> halfTheFighters(everyFighter.begin(),
                                                    everyFighter.begin() + FIGHTERS / 2);
    std::size_t step = 0;
    std::size_t shown = 0;
    for (auto _ : state) {
        switch (step++ % 6) {
            case 0:
                panel->OnClickOrderButton();
                break;
            case 1:
                panel->SetSort(false);
                break;
            case 2:
                panel->OnClickPossessionButton();
                break;
            case 3:
                panel->SetSort(true);
                break;
            case 4:
                panel->SetFilter(
                    VRDA::UI::Scene::Common::CardFilterData(attributes, halfTheFighters, rarities));
                break;
            default:
                panel->SetFilter(VRDA::UI::Scene::Common::CardFilterData(attributes, everyFighter, rarities));
                break;
        }
        shown += panel->CardAlbumSortList().size();
        benchmark::DoNotOptimize(panel->CardAlbumSortList().data());
    }
    state.counters["cards_shown"] =
        benchmark::Counter(static_cast<double>(shown), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CardAlbumResort)->Unit(benchmark::kMillisecond);

void BM_PlainStableSortByFighter(benchmark::State& state) {
    const Data::List<CardAlbumData> cards = AlbumCards();
    for (auto _ : state) {
        Data::List<CardAlbumData> sorted = cards;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a->FighterID() < b->FighterID(); });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_PlainStableSortByFighter)->Unit(benchmark::kMillisecond);

}  // namespace
