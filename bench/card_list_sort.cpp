// The card list re-sorted over 3,000 owned cards in sell mode, as a tap on the order button does it:
// the filter, the Rare chain (descending every other pass), the sellable cards moved first and the 42 tiles
// bound again. Beside it in the same run, a plain std::stable_sort of the same cards by rarity alone: the
// ratio of the two is the figure to keep under 4, and the first under 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/ListInfoData.h"
#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "infrastructure/response/Response.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/core/DateTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/scene/card/car001/CardListUIPanel.h"
#include "ui/scene/card/car001/SceneManager.h"
#include "ui/shell/project/SceneRoot.h"

namespace {

namespace Data = VRDA::Infrastructure::Data;
namespace Cards = VRDA::UI::Scene::Card::CAR001;
using Platform::Engine::GameObject;
using CardData = Data::Card::CardData;
using VRDA::Infrastructure::Response::Response;

constexpr int OWNED = 3'000;

Data::List<CardData> Owned() {
    Data::List<CardData> cards;
    const Platform::DateTime base(2019, 10, 31, 4, 0, 0);
    for (int uid = 1; uid <= OWNED; ++uid) {
        CardData::Fields fields;
        fields.uid = uid;
        fields.id = 100 + uid % 97;
        fields.fighterId = 101 + uid % 12;
        fields.rarityType = static_cast<CardData::Rarity>(1 + uid % 4);
        fields.attributeType = static_cast<CardData::Attribute>(1 + uid % 4);
        fields.level = 1 + uid % 60;
        fields.effectValue = uid % 50;
        fields.isLock = uid % 17 == 0;
        fields.timeStamp = base.AddMinutes(uid % 500);
        fields.awakeningBeforeIconResourceId = "card_icon_" + std::to_string(uid % 200);
        cards.push_back(std::make_shared<const CardData>(std::move(fields)));
    }
    return cards;
}

// The card screen over fake facades, opened on the owned cards and switched to sell mode.
struct Screen {
    VRDA::Testing::Shell::ShellWorld world{"CardListSortBoot", [](VRDA::Testing::Shell::ShellWorld& shell) {
                                               if (!Platform::Engine::SceneManager::IsRegistered("MYP001"))
                                                   shell.AddScene("MYP001");
                                           }};
    Platform::Task<bool> entry;

    Screen() {
        world.Host().Step(3);
        auto& facades = world.Facades();
        facades.User().OnGetPlayerStatus.AnswerAlways(VRDA::UI::Scene::Common::Testing::Status());
        facades.Asset().OnGetSprite.AnswerAlways(Response<std::shared_ptr<Platform::Assets::Sprite>>::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
        using Help = Data::Tutorial::TutorialHowToPlayData;
        facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(
            Response<std::shared_ptr<const Help>>::Success(
                std::make_shared<const Help>(false, std::vector<std::string>{}, Help::PageMap{})));
        facades.Card().OnGetCardListInfoData.AnswerAlways(
            Response<std::shared_ptr<const Data::Card::ListInfoData>>::Success(
                std::make_shared<const Data::Card::ListInfoData>(Owned(), 3'000)));
        entry = world.Root().ChangeScene("CAR001");
        // The screen's open reads on the thread pool, which ends in wall-clock time however fast
        // the release build runs its frames.
        world.Host().RunUntil(
            [&] { return Panel() != nullptr && Panel()->GetGameObject().ActiveInHierarchy(); },
            std::chrono::seconds(30));
        if (Panel() != nullptr) {
            world.Host().Tap(Panel()->GetParts().toggleButtonGroup->Buttons()[1]->GetGameObject());
            world.Host().Step(3);
        }
    }
    static Cards::CardListUIPanel* Panel() {
        auto* scene = GameObject::FindObjectOfType<Cards::SceneManager>();
        return scene ? scene->GetParts().cardListUIPanel : nullptr;
    }
};

void BM_CardListResortInSellMode(benchmark::State& state) {
    Screen screen;
    Cards::CardListUIPanel* panel = Screen::Panel();
    if (panel == nullptr || panel->Mode() != Cards::CardListUIPanel::SelectType::SELL ||
        panel->ShownCards().size() != static_cast<std::size_t>(OWNED)) {
        state.SkipWithError("the card screen did not stand in sell mode over every card");
        return;
    }
    // The order flips each pass, so that every pass is a real re-sort, descending every other one.
    for (auto _ : state) {
        panel->OnClickOrderChangeButton();
        benchmark::DoNotOptimize(panel->ShownCards().data());
    }
    state.counters["bound_tiles"] = static_cast<double>(panel->ShownIcons().size());
}
BENCHMARK(BM_CardListResortInSellMode)->Unit(benchmark::kMillisecond);

void BM_PlainStableSortByRarity(benchmark::State& state) {
    const Data::List<CardData> owned = Owned();
    for (auto _ : state) {
        Data::List<CardData> sorted = owned;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a->RarityType() > b->RarityType(); });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_PlainStableSortByRarity)->Unit(benchmark::kMillisecond);

}  // namespace
