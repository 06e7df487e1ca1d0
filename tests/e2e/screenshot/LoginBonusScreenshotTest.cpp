/*
 * Walks a new player to the login bonus scene, shoots the daily panel and then the total dialog
 * that a tap opens, and checks the pixels of both shots. The step just before each shot notes
 * where the pictures, texts and buttons lie, so the noted places match what the shot shows. The
 * checks come after the whole walk has run and compare the noted boxes with placeholder colours
 * worked out from the picture names, or count dark and light pixels where text should be.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Image.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/layout/LayoutKit.h"
#include "ui/scene/loginbonus/log001/SceneManager.h"
#include "ui/scene/loginbonus/log001/ui/LoginBonusBase.h"
#include "ui/scene/loginbonus/log001/ui/TotalLoginBonusDialog.h"

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using Scene = UI::Scene::LoginBonus::LOG001::SceneManager;
using TotalDialog = UI::Scene::LoginBonus::LOG001::UI::TotalLoginBonusDialog;

using LoginBonusScreenshotTest = DisplayTest;

TEST_F(LoginBonusScreenshotTest, TheDailyPanelIdlesAndTheTotalDialogOpensOverIt) {
    // The steps fill these by reference while the walk runs, and the checks read them afterwards,
    // so they must outlive the walk.
    std::map<std::string, Placed> daily;
    std::map<std::string, Box> total;
    Placed icon;
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .UntilScene("LOG001")
        .Then("the daily panel at idle",
              [&daily] {
                  const Scene* screen = GameObject::FindObjectOfType<Scene>();
                  const auto* panel = screen != nullptr ? screen->CurrentPanel() : nullptr;
                  // Three things must hold before anything is measured: the current panel is the
                  // daily one, its reward routine has ended, and its animator is in a state whose
                  // name ends in "_idle". Until then parts may still move or be unfilled, and the
                  // step is asked again.
                  if (panel == nullptr || panel->GetGameObject().Name() != "DailyLoginBonus" ||
                      panel->IsRewardRoutineRunning() ||
                      !panel->GetBaseParts().animator->GetCurrentAnimatorStateInfo().shortName.ends_with(
                          "_idle")) {
                      return false;
                  }
                  const auto& parts = panel->GetRewardParts();
                  // Pictures are noted with their name as well as their box, because the expected
                  // colour is derived from the name. The two texts below need only a box, so their
                  // picture stays empty.
                  daily["character"] = PlacedOf(*parts.characterImage);
                  daily["item"] = PlacedOf(*parts.itemImage);
                  daily["quantity"] = {BoxOf(parts.itemQuantity->GetGameObject()), {}};
                  daily["message"] = {BoxOf(parts.message->GetGameObject()), {}};
                  return true;
              })
        .Shoot("loginbonus-daily")
        .Click("the screen", WindowWalk::Named("TapArea"))
        .Then("the total dialog at full scale",
              [&total, &icon] {
                  const TotalDialog* dialog = GameObject::FindObjectOfType<TotalDialog>();
                  if (dialog == nullptr || !dialog->IsActive()) {
                      return false;
                  }
                  const GameObject* window = dialog->GetGameObject().Find("Window");
                  const GameObject* content = dialog->GetGameObject().Find("Window/BonusContent/Content");
                  // The window and its content have scales of their own, and both must have
                  // reached 1. Boxes taken earlier would be smaller than what the shot shows.
                  if (window == nullptr || content == nullptr || window->GetTransform().LocalScale().x < 1 ||
                      content->GetTransform().LocalScale().x < 1) {
                      return false;
                  }
                  // The path doubles as the key in the map, so the checks below must spell it in
                  // the same way.
                  for (const char* path : {"Window/Button", "Window/BonusContent/Content/ItemName"}) {
                      total[path] = BoxOf(*dialog->GetGameObject().Find(path));
                  }
                  icon = PlacedOf(*dialog->GetParts().itemImage);
                  return true;
              })
        .Frames(2)
        .Shoot("loginbonus-total");
    // An empty string means that every step was done. The assertion stops the test otherwise,
    // since the shots and boxes read below might not exist.
    ASSERT_EQ(walk.Run(), "");

    using Tools::Placeholders::PlaceholderGenerator;
    const Screenshot& shot = walk.Shot("loginbonus-daily");
    for (const char* picture : {"character", "item"}) {
        const Placed& placed = daily[picture];
        // Without a picture name there is no colour to compare with, so this ends the test instead
        // of comparing against a meaningless one.
        ASSERT_FALSE(placed.picture.empty()) << picture;
        const Color32 face = PictureOf(shot, placed.box);
        const auto want = PlaceholderGenerator::ColourOf(placed.picture);
        // The parts of the wanted colour go through int so that a failure prints them as numbers,
        // not as characters.
        EXPECT_TRUE(Near(face, want)) << picture << " " << placed.picture << " " << Describe(face) << " for "
                                      << int{want[0]} << " " << int{want[1]} << " " << int{want[2]};
    }
    // "×1" and the fighter's line are drawn.
    EXPECT_GT(DarkPixels(shot, daily["quantity"].box), 150);
    EXPECT_GT(DarkPixels(shot, daily["message"].box), 150);

    const Screenshot& dialogShot = walk.Shot("loginbonus-total");
    // Two checks on one button: its face has the primary fill, and enough light pixels lie on it
    // for a label to be drawn. The item's name is dark text, hence the count of dark pixels there.
    EXPECT_TRUE(Near(FaceOf(dialogShot, total["Window/Button"]), UI::Layout::PRIMARY_FACE.fill))
        << Describe(FaceOf(dialogShot, total["Window/Button"]));
    EXPECT_GT(LightPixels(dialogShot, total["Window/Button"]), 100) << "the button's label";
    EXPECT_GT(DarkPixels(dialogShot, total["Window/BonusContent/Content/ItemName"]), 200);
    ASSERT_FALSE(icon.picture.empty());
    EXPECT_TRUE(Near(PictureOf(dialogShot, icon.box), PlaceholderGenerator::ColourOf(icon.picture)))
        << icon.picture << " " << Describe(PictureOf(dialogShot, icon.box));
}

}  // namespace
}  // namespace VRDA::EndToEnd
