/*
 * Shows a player's real cards in a scene built by the test itself, without going through one of
 * the game's screens. CardScene fetches the card list, fills up to three tiles with data and
 * pictures, then sets up the first card's detail dialog, and raises a flag when it is through. The
 * test registers that scene, changes to it, waits for the flag and compares the tiles and the
 * dialog with the fetched data. A tap on the second tile must at last deliver that card's serial
 * to the click handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/api/ICardApi.h"
#include "infrastructure/data/card/ListInfoData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "ui/api/GameApiManager.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/LevelDisplay.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

namespace CardUi = UI::Scene::Common::Card;
using UI::Scene::Common::Dialog::CardDetailDialog;
constexpr const char* CARD_SCENE = "CardWidgetsWalk";
// An upper limit only: a player with fewer cards gets fewer tiles.
constexpr std::size_t TILES = 3;

// A scene of the test's own: the player's first cards as tiles, their pictures from the content,
// and the first card's detail, all as a screen would fetch them.
class CardScene final : public Platform::Engine::Component {
public:
    // Bare pointers in list order, so tile i belongs to card i; the tiles themselves hang below
    // this component's object.
    std::vector<CardUi::FullCardIcon*> tiles;
    // One entry for each click delivered, in order, so a doubled click can be seen as well as a
    // missing one.
    std::vector<std::int64_t> clicked;
    CardDetailDialog* dialog = nullptr;
    // Stays null if the list request fails, and detail likewise for its own request, which lets
    // the test tell how far the loading came.
    std::shared_ptr<const Infrastructure::Data::Card::ListInfoData> list;
    std::shared_ptr<const Infrastructure::Data::Card::DetailData> detail;
    bool detailShown = false;
    // Says only that the loading has ended, well or badly; list and detailShown tell whether it
    // worked.
    bool done = false;

protected:
    // Does not wait for Run, which goes on across later steps; done is the sign that it has
    // finished.
    void Start() override { Run(); }

private:
    Platform::Engine::OwnedTask<void> Run() {
        UI::Project::SceneRoot& root = *UI::Project::SceneRoot::I();
        auto listing = root.Api()->CardApi().GetCardListInfoData();
        auto listed = co_await listing;
        if (listed.IsSuccess()) {
            list = listed.Data();
            for (std::size_t i = 0; i < list->CardList().size() && i < TILES; ++i) {
                const auto& card = list->CardList()[i];
                auto* tile = Platform::Engine::Templates::Instantiate(UI::Layout::Card::FULL_CARD_ICON,
                                                                      &GetGameObject())
                                 ->GetComponent<CardUi::FullCardIcon>();
                // The tiles stand in a row 220 apart: x is -600, -380 and -160 for the first
                // three, with y at 300 throughout.
                tile->GetGameObject().GetRectTransform()->SetAnchoredPosition(
                    {-600.0f + 220.0f * static_cast<float>(i), 300});
                tile->SetCardData(card);
                // An awakened card has a second picture, so the resource is chosen by the card's
                // state.
                auto loading =
                    root.Asset()->LoadCardIcon(card->IsAwaken() ? card->AwakeningAfterIconResourceID()
                                                                : card->AwakeningBeforeIconResourceID());
                // Each picture is awaited inside the loop, so the tiles are completed one after
                // another and a tile joins the list only once it has its picture and its handler.
                std::shared_ptr<Platform::Assets::Sprite> picture = co_await loading;
                tile->SetCardIcon(std::move(picture));
                // The handler captures this component, which must therefore live as long as the
                // tile can be clicked.
                tile->RegisterClickEvent([this](CardUi::CardIconBase::CardRecord record) {
                    clicked.push_back(record->UID());
                    return Platform::Tasks::CompletedTask();
                });
                tiles.push_back(tile);
            }
            // Guards the use of the first card below, as an empty list leaves no tile.
            if (!tiles.empty()) {
                auto fetching = root.Api()->CardApi().GetCardDetailData(list->CardList()[0]->UID());
                auto fetched = co_await fetching;
                if (fetched.IsSuccess()) {
                    detail = fetched.Data();
                    dialog = Platform::Engine::Templates::Instantiate(UI::Layout::Card::CARD_DETAIL_DIALOG,
                                                                      &GetGameObject())
                                 ->GetComponent<CardDetailDialog>();
                    auto setting = dialog->Setup(detail, list->CardList()[0], true);
                    detailShown = co_await setting;
                }
            }
        }
        done = true;
    }
};

// Null until the change of scene has created the component, so the wait in the test checks it
// before reading done.
CardScene* Scene() {
    return Platform::Engine::GameObject::FindObjectOfType<CardScene>();
}

TEST(CardWidgetsWalkTest, ThePlayersCardsFillTheTilesAndTheDetailAndATapDeliversThatCard) {
    ClientWorld world;
    // The requests in Run are made for a player, so one has to be logged in before the scene is
    // entered.
    ASSERT_TRUE(world.WalkNewPlayerToLogin()) << "stopped at " << world.Scene() << "\n" << world.Logged();

    // The scene must be registered under its name before the change asks for it. The canvas is
    // built first, and the tiles then hang below it.
    Platform::Engine::SceneManager::RegisterScene(CARD_SCENE, [] {
        Platform::Engine::GameObject* canvas = Platform::Engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        canvas->AddComponent<CardScene>();
    });
    const auto change = UI::Project::SceneRoot::I()->ChangeScene(CARD_SCENE);
    ASSERT_TRUE(world.Until([] { return Scene() != nullptr && Scene()->done; })) << world.Logged();
    ASSERT_TRUE(world.Reveal());
    CardScene& scene = *Scene();
    ASSERT_NE(scene.list, nullptr);
    // Two cards are needed at least, because the second tile is the one tapped at the end.
    ASSERT_GE(scene.list->CardList().size(), 2u) << "the sample player starts with cards";
    // With 2 cards this expects 2 tiles, with 10 cards it expects 3.
    ASSERT_EQ(scene.tiles.size(), std::min(TILES, scene.list->CardList().size()));
    for (std::size_t i = 0; i < scene.tiles.size(); ++i) {
        const auto& base = scene.tiles[i]->GetBaseParts();
        EXPECT_NE(base.icon->GetSprite(), nullptr) << i;
        // A sprite alone proves nothing, since a tile without a picture may carry the empty one.
        EXPECT_NE(base.icon->GetSprite(), base.emptySprite) << "tile " << i << " got no picture";
        EXPECT_EQ(Read(scene.tiles[i]->GetParts().levelDisplay->GetParts().levelText),
                  std::to_string(scene.list->CardList()[i]->Level()));
    }
    ASSERT_TRUE(scene.detailShown) << world.Logged();
    const auto& first = *scene.list->CardList()[0];
    EXPECT_EQ(Read(scene.dialog->GetDetailParts().nameText), scene.detail->CrownName());
    // The dialog shows level and maximum together, such as "1/40" for level 1 of 40, with the
    // level taken from the list and the maximum from the detail.
    EXPECT_EQ(Read(scene.dialog->GetDetailParts().levelText),
              std::to_string(first.Level()) + "/" + std::to_string(scene.detail->MaxLevel()));
    EXPECT_NE(scene.dialog->GetDetailParts().cardImage->GetSprite(), nullptr);

    world.Host().Step(2);
    world.Host().Tap(*scene.tiles[1]->GetGameObject().Find("Icon"));
    // The whole list is compared, so a tap that reaches another card, or is delivered twice, fails
    // as well.
    EXPECT_EQ(scene.clicked, (std::vector<std::int64_t>{scene.list->CardList()[1]->UID()}));
}

}  // namespace
}  // namespace VRDA::EndToEnd
