#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/card/car001/CardListUIPanel.h"
#include "ui/scene/card/car001/SceneManager.h"
#include "ui/scene/card/car001/ui/CardDetailUIPanel.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
namespace Cards = UI::Scene::Card::CAR001;
using Tools::Placeholders::PlaceholderGenerator;

// Cards of four fighters in the sample master, so that the grid shows several faces.
constexpr std::int32_t SEEDED_CARDS[] = {202, 202, 402, 201, 302, 102};

Cards::SceneManager* Screen() {
    return GameObject::FindObjectOfType<Cards::SceneManager>();
}

bool ListStands() {
    return Screen() != nullptr && Screen()->GetParts().cardListUIPanel->GetGameObject().ActiveInHierarchy() &&
           !Screen()->GetParts().cardListUIPanel->ShownIcons().empty();
}

const GameObject* HelpButton() {
    for (const auto* help : GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::TutorialDialog>()) {
        if (help->GetGameObject().ActiveInHierarchy()) {
            return help->GetGameObject().Find("Window/Button");
        }
    }
    return nullptr;
}

// A tile's picture just right of its middle and below its centred label, clear of the marks in its
// corners and at its sides.
Platform::UI::Color32 TileFace(const Screenshot& shot, const Box& box) {
    return shot.PixelAt(box.left + box.width * 3 / 5, box.top + box.height * 7 / 10);
}

using CardScreenScreenshotTest = DisplayTest;

TEST_F(CardScreenScreenshotTest, TheOwnedCardsInTheGridAndOneCardsDetailWithItsArt) {
    std::vector<Placed> tiles;
    Box count;
    Placed art;
    std::int64_t tapped = 0;
    std::shared_ptr<Platform::Task<bool>> change;
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .UntilScene("LOG001")
        .Then("the player's cards seeded and the card screen asked for",
              [&walk, &change] {
                  const std::int64_t now = walk.Server().Clock().NowMilliseconds();
                  walk.Server().WithState([now](DevTools::SampleServer::PlayerStore& store) {
                      Platform::Sqlite::Statement rows =
                          store.Database().Prepare("SELECT user_id FROM players");
                      while (rows.Step()) {
                          for (const std::int32_t card : SEEDED_CARDS) {
                              store.AddCard(rows.GetText(0), card, now);
                          }
                      }
                  });
                  change = std::make_shared<Platform::Task<bool>>(
                      UI::Project::SceneRoot::I()->ChangeScene("CAR001"));
                  return true;
              })
        .UntilScene("CAR001")
        .Click("the first visit's help closed", HelpButton)
        .Then("the list standing", ListStands)
        .UntilSettled()
        .Frames(10)
        .Then("the tiles noted",
              [&tiles, &count] {
                  const auto& panel = *Screen()->GetParts().cardListUIPanel;
                  const Box view = BoxOf(panel.GetParts().itemRecyclingScroll->GetGameObject());
                  for (const auto& shown : panel.ShownIcons()) {
                      const Placed placed = PlacedOf(*shown.GetFullCardIcon()->GetBaseParts().icon);
                      // Only tiles wholly inside the list's view are drawn whole.
                      if (placed.box.top >= view.top &&
                          placed.box.top + placed.box.height <= view.top + view.height) {
                          tiles.push_back(placed);
                      }
                  }
                  count = BoxOf(panel.GetParts().cardNumText->GetGameObject());
                  return !tiles.empty();
              })
        .Shoot("card-list")
        .Click("a card tapped",
               [&tapped]() -> const GameObject* {
                   const auto& icons = Screen()->GetParts().cardListUIPanel->ShownIcons();
                   if (icons.empty()) {
                       return nullptr;
                   }
                   tapped = icons.front().UID();
                   return &icons.front().GetFullCardIcon()->GetBaseParts().button->GetGameObject();
               })
        .Then("the detail view standing",
              [] {
                  const auto* detail = Screen()->GetParts().cardDetailUIPanel;
                  return detail->GetGameObject().ActiveInHierarchy() &&
                         !Screen()->GetParts().cardListUIPanel->GetGameObject().ActiveInHierarchy();
              })
        .UntilSettled()
        .Frames(15)
        .Then("the art noted",
              [&art] {
                  art = PlacedOf(*Screen()->GetParts().cardDetailUIPanel->GetParts().cardImage);
                  return !art.picture.empty();
              })
        .Shoot("card-detail");
    ASSERT_EQ(walk.Run(480), "");

    const Screenshot& list = walk.Shot("card-list");
    for (const Placed& tile : tiles) {
        SCOPED_TRACE(tile.picture);
        ASSERT_FALSE(tile.picture.empty());
        EXPECT_TRUE(Near(TileFace(list, tile.box), PlaceholderGenerator::ColourOf(tile.picture)))
            << Describe(TileFace(list, tile.box));
    }
    EXPECT_GT(DarkPixels(list, count), 80) << "the owned count";
    const Screenshot& detail = walk.Shot("card-detail");
    EXPECT_NE(tapped, 0);
    EXPECT_TRUE(Near(PictureOf(detail, art.box), PlaceholderGenerator::ColourOf(art.picture)))
        << art.picture << " " << Describe(PictureOf(detail, art.box));
}

}  // namespace
}  // namespace VRDA::EndToEnd
