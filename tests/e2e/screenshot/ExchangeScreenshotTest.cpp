#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/layout/LayoutKit.h"
#include "ui/scene/exchange/kou001/SceneManager.h"
#include "ui/scene/exchange/kou001/ui/ExchangeButton.h"
#include "ui/scene/exchange/kou001/ui/ExchangeMenuPanel.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;

using ExchangeScreenshotTest = DisplayTest;

TEST_F(ExchangeScreenshotTest, TheMenuWithItsExchangeButtonsAndTheCharactersLine) {
    std::shared_ptr<Platform::Task<bool>> change;
    std::vector<Box> buttons;
    Box speech;
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .UntilStarted("LOG001")
        .Then("the exchange asked for",
              [&change] {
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
                  buttons.clear();
                  for (const auto* button :
                       GameObject::FindObjectsOfType<UI::Scene::Exchange::KOU001::UI::ExchangeButton>())
                      buttons.push_back(BoxOf(*button->GetGameObject().Find("Button")));
                  const auto* text = scene->GetParts().exchangeMenuPanel->GetMenuParts().characterSpeechText;
                  speech = BoxOf(text->GetGameObject());
                  return buttons.size() == 3 && !Read(text).empty();
              })
        .Frames(3)
        .Shoot("exchange-menu");
    ASSERT_EQ(walk.Run(), "");

    const Screenshot& shot = walk.Shot("exchange-menu");
    for (const Box& button : buttons) {
        EXPECT_TRUE(Near(FaceOf(shot, button), UI::Layout::SECONDARY_FACE.fill))
            << Describe(FaceOf(shot, button));
        EXPECT_GT(DarkPixels(shot, button), 60) << "the exchange's name";
    }
    EXPECT_GT(DarkPixels(shot, speech), 60) << "the character's line";
}

}  // namespace
}  // namespace VRDA::EndToEnd
