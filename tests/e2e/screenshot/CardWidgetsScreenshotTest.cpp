/*
 * Builds one scene holding the card detail dialog, four card tiles and an HP gauge, photographs it
 * and checks chosen pixels against expected colours. BuildScene creates and names the objects,
 * Fill gives them their state once they are awake, and the test's walk drives both step by step
 * before taking the shot. The object names are the link between the stages: Fill and the test find
 * their targets through them, so a renamed object must be renamed in all three places. Part
 * rectangles are noted from the live scene just before the shot, and the later checks sample
 * pixels relative to them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/card/CardData.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/scene/common/battle/HPGauge.h"
#include "ui/scene/common/battle/HPGaugeImage.h"
#include "ui/scene/common/card/BadgeIcon.h"
#include "ui/scene/common/card/CardDetailAttributeIcon.h"
#include "ui/scene/common/card/CardDetailAwaken.h"
#include "ui/scene/common/card/CardDetailLockIcon.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/SpIcon.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color;
using Platform::UI::Color32;
using Shots::Box;
using Shots::BoxOf;
using Shots::Describe;
namespace CardUi = UI::Scene::Common::Card;
namespace Layouts = UI::Layout::Card;
using UI::Scene::Common::Dialog::CardDetailDialog;
constexpr const char* CARD_SCENE = "CardWidgetsShot";

// Compares in bytes: the float colour is converted first, so 0.2 becomes 51 on the 0 to 255 scale.
// The default tolerance of 12 is in those same units.
bool Near(Color32 pixel, Color colour, int tolerance = 12) {
    return Shots::Near(pixel, colour.ToColor32(), tolerance);
}

// Sets just the fields the tiles vary or need; the others keep the defaults of Fields. The result
// is shared and const, so a tile's state is changed by handing it another card.
std::shared_ptr<const Infrastructure::Data::Card::CardData> Card(std::int64_t uid, int level, int awakening,
                                                                 bool special, bool lock) {
    Infrastructure::Data::Card::CardData::Fields fields;
    fields.uid = uid;
    fields.level = level;
    fields.awakeningCount = awakening;
    fields.isSpecial = special;
    fields.isLock = lock;
    return std::make_shared<const Infrastructure::Data::Card::CardData>(std::move(fields));
}

// Makes an opaque single-colour 4 by 4 sprite, so a pixel sampled anywhere on it should give the
// same colour. The loop count must match the texture size: 16 pixels of 4 bytes make 64 bytes.
std::shared_ptr<Platform::Assets::Sprite> Plain(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 16; ++i)
        rgba.insert(rgba.end(), {r, g, b, 255});
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(4, 4, std::move(rgba)));
}

// The test's screen: the detail dialog over four tiles (locked, awakened, special, badged) and an
// HP gauge at half, the tiles and the gauge drawn above the dialog's dimming (a dialog lies above
// every part of its screen: they are a canvas of a layer above the dialogs'). The scene's objects
// wake once it is built, so Fill sets them afterwards, as a screen does in its steps.
void BuildScene() {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    Platform::Engine::Templates::Instantiate(Layouts::CARD_DETAIL_DIALOG, canvas)->SetName("Detail");
    GameObject& widgets = UI::Layout::AddPanel(*canvas, "Widgets");
    widgets.AddComponent<Platform::UI::Canvas>().SetSortingOrder(
        UI::Common::DialogBase::OVER_DIALOG_SORTING_ORDER);
    // The four tiles come from the same template, so the name given here is what tells them apart
    // later.
    for (const char* name : {"TileLocked", "TileAwakened", "TileSpecial", "TileBadged"})
        Platform::Engine::Templates::Instantiate(Layouts::FULL_CARD_ICON, &widgets)->SetName(name);
    Platform::Engine::Templates::Instantiate(Layouts::HP_GAUGE, &widgets)->SetName("Gauge");
}

// Needs the scene to be built already: the dialog, tiles and gauge are looked up and used without
// null checks. The walk calls it once, after it has found the dialog.
void Fill() {
    auto* dialog = GameObject::FindObjectOfType<CardDetailDialog>(true);
    const auto& parts = dialog->GetDetailParts();
    parts.nameText->SetText("【試写】カード");
    parts.levelText->SetText("35/60");
    // The test expects this same blue at the centre of the detail image, so the two must change
    // together.
    parts.cardImage->SetSprite(Plain(40, 90, 200));
    parts.cardDetailLockIcon->SetLock(true);
    parts.cardDetailAwaken->SetAwakenCount(2);
    parts.attributeIcon->SetAttributeIcon(CardUi::CardDetailAttributeIcon::Attribute::Vital);
    dialog->Open();

    // Each row switches on mainly one feature, so that a tile's pixels can be tied to it. The
    // badged tile also has one awakening, and a badge value of 0 is passed for the others.
    const struct {
        const char* name;
        int awakening;
        bool special, lock;
        int badge;
    } tiles[] = {{"TileLocked", 0, false, true, 0},
                 {"TileAwakened", 3, false, false, 0},
                 {"TileSpecial", 0, true, false, 0},
                 {"TileBadged", 1, false, false, 5}};
    // Tiles are placed in a row 130 apart, at x = -840, -710, -580 and -450, at half scale.
    float x = -840;
    for (const auto& t : tiles) {
        auto* tile = GameObject::FindByName(t.name)->GetComponent<CardUi::FullCardIcon>();
        tile->GetGameObject().GetRectTransform()->SetAnchoredPosition({x, 470});
        tile->SetScale(0.5f, 0.5f, 1);
        tile->SetCardData(Card(1, 20, t.awakening, t.special, t.lock));
        // This near-white is what the test looks for on the awakened tile, to prove that the
        // picture is covered there.
        tile->SetCardIcon(Plain(230, 230, 235));
        tile->SetBadgeValue(t.badge);
        x += 130;
    }
    GameObject* gauge = GameObject::FindByName("Gauge");
    gauge->GetRectTransform()->SetAnchoredPosition({520, -470});
    gauge->GetComponent<UI::Scene::Common::Battle::HPGauge>()->UpdateUI(0.5f);
}

class CardWidgetsScreenshotTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a machine without video reports
    // the reason in problem instead of failing in the walk.
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

TEST_F(CardWidgetsScreenshotTest, TilesTheDetailAndAHalfGaugeShowTheirPartsAndTheGaugeLeansRight) {
    // Declared before the walk because a step keeps a reference to it; locals are destroyed in
    // reverse order, so the map outlives that step.
    std::map<std::string, Box> boxes;
    WindowWalk walk;
    // Held through a shared pointer so the task survives between repeated calls of the step below,
    // even if the lambda is copied.
    auto change = std::make_shared<Platform::Task<bool>>();
    walk.UntilTitleWaits()
        .Then("the card scene loaded",
              [change] {
                  // The step is polled until it returns true. The task is invalid only on the
                  // first pass, so the scene is registered and the change requested once; later
                  // passes just wait for it.
                  if (!change->IsValid()) {
                      Platform::Engine::SceneManager::RegisterScene(CARD_SCENE, BuildScene);
                      *change = UI::Project::SceneRoot::I()->ChangeScene(CARD_SCENE);
                  }
                  if (!change->IsCompleted())
                      return false;
                  if (GameObject::FindObjectOfType<CardDetailDialog>(true) == nullptr)
                      return false;
                  Fill();
                  return true;
              })
        .Uncover()
        .UntilSettled()
        .Then("the dialog at full scale",
              [] {
                  const GameObject* window = GameObject::FindByName("Detail")->Find("Window");
                  // Boxes measured while the window is still scaled down would not match its final
                  // place, so the walk waits for exactly 1.
                  return window->GetTransform().LocalScale().x == 1.0f;
              })
        .Frames(2)
        .Then("the parts noted",
              [&boxes] {
                  for (const char* path :
                       {"TileLocked/Lock/Locked", "TileAwakened/Awakening", "TileAwakened/Icon",
                        "TileSpecial/Special/Mark", "TileBadged/Badge", "Gauge/FillArea/Fill", "Gauge/Back",
                        "Detail/Window/Lock", "Detail/Window/CardImage"}) {
                      const std::string name = path;
                      // Splits at the first slash: "TileLocked/Lock/Locked" gives the root
                      // "TileLocked" and the child path "Lock/Locked". A part not found makes the
                      // step return false and be tried again.
                      const std::size_t slash = name.find('/');
                      const GameObject* object = GameObject::FindByName(name.substr(0, slash));
                      if (object == nullptr)
                          return false;
                      object = object->Find(name.substr(slash + 1));
                      if (object == nullptr)
                          return false;
                      boxes[path] = BoxOf(*object);
                  }
                  return true;
              })
        .Shoot("card-widgets");
    // Fatal on purpose of order: the shot and the boxes below are usable only if the walk got
    // through its steps.
    ASSERT_EQ(walk.Run(180), "");
    const Screenshot& shot = walk.Shot("card-widgets");
    // Reads through operator[], which would quietly add a default box for an unknown path, so each
    // path used here must be in the list noted above.
    const auto centre = [&](const char* path) {
        const Box& b = boxes[path];
        return shot.PixelAt((b.left + b.Right()) / 2, (b.top + b.Bottom()) / 2);
    };
    EXPECT_TRUE(Near(centre("TileLocked/Lock/Locked"), {0.85f, 0.2f, 0.2f, 1}))
        << Describe(centre("TileLocked/Lock/Locked"));
    const Box& special = boxes["TileSpecial/Special/Mark"];
    // Sampled 3 pixels in from the top-left corner, not at the centre.
    const Color32 specialFace = shot.PixelAt(special.left + 3, special.top + 3);
    EXPECT_TRUE(Near(specialFace, {0.7f, 0.2f, 0.9f, 1})) << Describe(specialFace);
    const Box& badge = boxes["TileBadged/Badge"];
    const Color32 badgeFace = shot.PixelAt(badge.left + 4, badge.top + 4);
    EXPECT_TRUE(Near(badgeFace, {0.9f, 0.1f, 0.1f, 1})) << Describe(badgeFace);
    // The awakening stage covers the tile's own picture.
    EXPECT_FALSE(Near(centre("TileAwakened/Awakening"), {230 / 255.0f, 230 / 255.0f, 235 / 255.0f, 1}, 4))
        << Describe(centre("TileAwakened/Awakening"));
    EXPECT_TRUE(Near(centre("Detail/Window/CardImage"), {40 / 255.0f, 90 / 255.0f, 200 / 255.0f, 1}))
        << Describe(centre("Detail/Window/CardImage"));

    // The fill is the left half of the bar and leans right: at its top row it reaches past its
    // rectangle's top-right corner, at its bottom row it stops short of the bottom-right one.
    const Color green{0.2f, 0.85f, 0.35f, 1};
    const Box& fill = boxes["Gauge/FillArea/Fill"];
    const Box& back = boxes["Gauge/Back"];
    // Half of the back's width, give or take 2 pixels: for a back 400 wide, a fill of 198 to 202
    // passes.
    EXPECT_NEAR(fill.Right() - fill.left, (back.Right() - back.left) / 2, 2);
    // Both samples share one x, 10 pixels beyond the fill's rectangle. With a right edge at 300, a
    // top at 20 and a bottom at 40, they are (310, 22) and (310, 38). An upright fill would miss
    // both, and one leaning left would fail the first.
    const Color32 topRight = shot.PixelAt(fill.Right() + 10, fill.top + 2);
    const Color32 bottomRight = shot.PixelAt(fill.Right() + 10, fill.Bottom() - 2);
    EXPECT_TRUE(Near(topRight, green)) << Describe(topRight);
    EXPECT_FALSE(Near(bottomRight, green)) << Describe(bottomRight);
    // Confirms that the body of the bar is painted too, which the samples outside the rectangle
    // cannot show.
    const Color32 inside = shot.PixelAt((fill.left + fill.Right()) / 2, (fill.top + fill.Bottom()) / 2);
    EXPECT_TRUE(Near(inside, green)) << Describe(inside);
}

}  // namespace
}  // namespace VRDA::EndToEnd
