/*
 * Drives the client window to the exchange scene, takes one picture of its menu and one of its
 * quantity dialog, and checks the pixels of both. The walk is a chain of steps: a step whose
 * condition returns false is tried again, and the next one starts once it returns true. Steps note
 * boxes and texts into locals of the test through reference captures, so the checks can only
 * follow Run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/layout/LayoutKit.h"
#include "ui/scene/exchange/kou001/SceneManager.h"
#include "ui/scene/exchange/kou001/ui/ExchangeButton.h"
#include "ui/scene/exchange/kou001/ui/ExchangeDialog.h"
#include "ui/scene/exchange/kou001/ui/ExchangeItemButton.h"
#include "ui/scene/exchange/kou001/ui/ExchangeMenuPanel.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;

using ExchangeScreenshotTest = DisplayTest;

// Null until the scene's manager exists. The step that waits for the dialog's full size tests the
// result; the steps behind it use it untested because they run only after that one has passed.
UI::Scene::Exchange::KOU001::UI::ExchangeDialog* Quantity() {
    const auto* scene = GameObject::FindObjectOfType<UI::Scene::Exchange::KOU001::SceneManager>();
    return scene == nullptr ? nullptr : scene->GetParts().exchangeDialog;
}

TEST_F(ExchangeScreenshotTest, TheMenuWithItsExchangeButtonsAndTheCharactersLineThenTheQuantityDialog) {
    std::shared_ptr<Platform::Task<bool>> change;
    std::vector<Box> buttons;
    Box speech;
    std::string chosen;
    Box chosenBox, arrowBox;
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .UntilStarted("LOG001")
        .Then("the exchange asked for",
              [&change] {
                  // Held by a variable of the test so that the task outlives this step, which
                  // returns true at once and leaves the waiting to UntilScene.
                  change = std::make_shared<Platform::Task<bool>>(
                      UI::Project::SceneRoot::I()->ChangeScene("KOU001"));
                  return true;
              })
        .UntilScene("KOU001")
        .Then(
            "the menu shown",
            [] {
                const auto* scene = GameObject::FindObjectOfType<UI::Scene::Exchange::KOU001::SceneManager>();
                return scene != nullptr &&
                       scene->GetParts().exchangeMenuPanel->GetGameObject().ActiveInHierarchy() &&
                       !Read(scene->GetParts().exchangeMenuPanel->GetMenuParts().characterSpeechText).empty();
            })
        .UntilSettled()
        .Then("the menu noted",
              [&buttons, &speech] {
                  const auto* scene =
                      GameObject::FindObjectOfType<UI::Scene::Exchange::KOU001::SceneManager>();
                  if (scene == nullptr ||
                      scene->CurrentState() != UI::Scene::Exchange::KOU001::SceneManager::State::Menu)
                      return false;
                  // A failed attempt is repeated, and without the clear its boxes would stay: two
                  // passes over three buttons would leave six, and the test for three could not
                  // pass any more.
                  buttons.clear();
                  for (const auto* button :
                       GameObject::FindObjectsOfType<UI::Scene::Exchange::KOU001::UI::ExchangeButton>())
                      buttons.push_back(BoxOf(*button->GetGameObject().Find("Button")));
                  const auto* text = scene->GetParts().exchangeMenuPanel->GetMenuParts().characterSpeechText;
                  speech = BoxOf(text->GetGameObject());
                  return buttons.size() == 3 && !Read(text).empty();
              })
        .Frames(3)
        .Shoot("exchange-menu")
        .Click("the item exchange",
               []() -> const GameObject* {
                   // Several buttons share this type, so the label decides; the result is null
                   // while no active button carries it.
                   for (const auto* button :
                        GameObject::FindObjectsOfType<UI::Scene::Exchange::KOU001::UI::ExchangeButton>())
                       if (button->GetGameObject().ActiveInHierarchy() &&
                           button->GetParts().text->GetText() == "アイテム交換所")
                           return button->GetGameObject().Find("Button");
                   return nullptr;
               })
        .Click("the second item",
               []() -> const GameObject* {
                   for (const auto* row :
                        GameObject::FindObjectsOfType<UI::Scene::Exchange::KOU001::UI::ExchangeItemButton>())
                       if (row->GetGameObject().ActiveInHierarchy() &&
                           row->GetParts().nameText->GetText() == "交換所アイテムその２")
                           return row->GetGameObject().Find("Button");
                   return nullptr;
               })
        .Then("the quantity dialog at full size",
              [] {
                  const auto* dialog = Quantity();
                  // A missing dialog gives a null window, and the condition below tests the window
                  // first, so a null dialog is not dereferenced there. Asking for a scale of at
                  // least 1 rejects a window that is still growing.
                  const GameObject* window = dialog ? dialog->GetGameObject().Find("Window") : nullptr;
                  return window != nullptr && dialog->GetGameObject().ActiveInHierarchy() &&
                         window->GetTransform().LocalScale().x >= 1;
              })
        .UntilSettled()
        .Click("one more", [] { return &Quantity()->GetExchangeParts().plusButton->GetGameObject(); })
        .Frames(10)
        .UntilSettled()
        .Then("the quantity row noted",
              [&] {
                  // These values are assigned, not appended, so a repeated attempt replaces them.
                  // The step passes only if the single click on the plus button counted exactly
                  // once.
                  const auto& parts = Quantity()->GetExchangeParts();
                  chosen = parts.exchangeQuantityAfter->GetText();
                  chosenBox = BoxOf(parts.exchangeQuantityAfter->GetGameObject());
                  arrowBox = BoxOf(*Quantity()->GetGameObject().Find("Window/QuantityArrow"));
                  return Quantity()->ExchangeQuantity() == 1;
              })
        .Shoot("exchange-dialog");
    ASSERT_EQ(walk.Run(), "");

    const Screenshot& shot = walk.Shot("exchange-menu");
    // With no boxes this loop would check nothing; the noting step rules that out by accepting
    // only three.
    for (const Box& button : buttons) {
        EXPECT_TRUE(Near(FaceOf(shot, button), UI::Layout::SECONDARY_FACE.fill))
            << Describe(FaceOf(shot, button));
        EXPECT_GT(DarkPixels(shot, button), 60) << "the exchange's name";
    }
    EXPECT_GT(DarkPixels(shot, speech), 60) << "the character's line";

    // "交換数 0 → 1": the count chosen is drawn after the arrow, on the arrow's line.
    const Screenshot& dialog = walk.Shot("exchange-dialog");
    EXPECT_EQ(chosen, "1");
    // The text must start at or beyond the arrow's right edge and share some rows with it. For an
    // arrow on rows 500 to 540, a text on rows 510 to 550 passes, while one on rows 545 to 585
    // fails the next check.
    EXPECT_GE(chosenBox.left, arrowBox.Right());
    EXPECT_LT(chosenBox.top, arrowBox.Bottom());
    EXPECT_GT(chosenBox.Bottom(), arrowBox.top);
    EXPECT_GT(DarkPixels(dialog, chosenBox), 20) << "nothing drawn after the arrow";
}

}  // namespace
}  // namespace VRDA::EndToEnd
