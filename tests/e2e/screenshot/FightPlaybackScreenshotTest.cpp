// A fight in the middle of its replay as the client draws it: the stage's background and the six
// fighters' figures at their slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/api/IFightApi.h"
#include "infrastructure/data/fight/ListInfoData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/FightPlaybackRoad.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/battle/bat002/SceneManager.h"
#include "ui/scene/battle/bat002/battle/BattleManager.h"
#include "ui/scene/battle/bat002/ui/BattleStage.h"
#include "ui/scene/battle/bat002/ui/MiniCharacter.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using FightScreen = UI::Scene::Battle::BAT002::SceneManager;

UI::Project::SceneRoot& Root() {
    return *UI::Project::SceneRoot::I();
}

const FightScreen* Screen() {
    return GameObject::FindObjectOfType<FightScreen>();
}

// The window pixel at the centre of an object's rectangle.
std::pair<int, int> CentreOf(const GameObject& object) {
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
    const int y = static_cast<int>(1080 - (corners[0].y + corners[2].y) / 2);
    return {std::clamp(x, 0, 1919), std::clamp(y, 0, 1079)};
}

bool Differs(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
}

// A package that did not come (the loopback server closes a connection the client still holds
// now and then) is met as a player meets it: the error's button, then the stalled screen's retry.
void AnswerRetries() {
    using UI::Scene::Common::Dialog::DoubleButtonDialog;
    using UI::Scene::Common::Dialog::SingleButtonDialog;
    if (const auto* notice = GameObject::FindObjectOfType<SingleButtonDialog>()) {
        if (notice->GetButtonParts().button != nullptr)
            notice->GetButtonParts().button->OnClick().Invoke();
        return;
    }
    for (const auto* dialog : GameObject::FindObjectsOfType<DoubleButtonDialog>()) {
        const auto* text = dialog->GetButtonParts().rightButtonText;
        if (text != nullptr && text->GetText() == UI::Scene::Common::StalledScreenDialog::RETRY_BUTTON_TEXT &&
            dialog->GetGameObject().ActiveInHierarchy())
            dialog->GetButtonParts().rightButton->OnClick().Invoke();
    }
}

TEST(FightPlaybackScreenshotTest, MidReplayTheStageShowsItsBackgroundAndEachFighterAtItsSlot) {
    std::string problem;
    ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    using ListAnswer =
        Infrastructure::Response::Response<std::shared_ptr<const Infrastructure::Data::Fight::ListInfoData>>;
    using StartAnswer =
        Infrastructure::Response::Response<std::shared_ptr<const Infrastructure::Data::Fight::FightData>>;
    std::optional<Platform::Task<ListAnswer>> listing;
    std::optional<Platform::Task<StartAnswer>> starting;
    std::optional<Platform::Task<bool>> entering;
    std::vector<std::pair<int, int>> slots;
    WindowWalk walk;
    FightPlaybackRoad::OnAMonday(walk.Server());
    walk.WalkTo("DOW001")
        .UntilScene("LOG001")
        .Then("today's fight started",
              [&] {
                  auto& api = Root().Api()->FightApi();
                  if (!listing)
                      listing = api.GetFightListInfoData();
                  if (!listing->IsCompleted())
                      return false;
                  if (!starting) {
                      const std::int32_t fightId =
                          FightPlaybackRoad::FirstOpenFight(*listing->Result().Data());
                      starting = api.Start(fightId, 1);
                  }
                  if (!starting->IsCompleted())
                      return false;
                  Root().App()->FightCache().SaveFightData(false, starting->Result().Data());
                  entering = Root().ChangeScene("BAT002");
                  return true;
              })
        .UntilScene("BAT002")
        .Then("the replay under way",
              [] {
                  AnswerRetries();
                  const FightScreen* screen = Screen();
                  return screen != nullptr &&
                         screen->GetSceneParts().battleManager->YellTargetFighter() != nullptr;
              })
        .Frames(45)
        .Then("the slots noted",
              [&] {
                  const FightScreen* screen = Screen();
                  if (screen == nullptr)
                      return false;
                  for (const auto* character : screen->GetSceneParts().battleStage->GetAllCharacter())
                      slots.push_back(CentreOf(*character->GetGameObject().Parent()));
                  return true;
              })
        .Shoot("fight-playback");
    ASSERT_EQ(walk.Run(300), "");

    const Screenshot& shot = walk.Shot("fight-playback");
    // The background's placeholder colour at the stage's corner, and a figure over it at every slot.
    const Color32 bg = shot.PixelAt(20, 1060);
    EXPECT_NE(bg.r + bg.g + bg.b, 0);
    ASSERT_EQ(slots.size(), 6u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Differs(shot.PixelAt(slots[i].first, slots[i].second), bg));
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
