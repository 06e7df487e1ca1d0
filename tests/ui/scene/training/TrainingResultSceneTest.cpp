/*
 * Runs the real result screen over fake facades and follows it from the sliding pictures to the
 * return to the list. The fixture queues a finished training's result, puts training 504 in the
 * cache and changes to the scene, in that order, because the screen asks for the result while it
 * is being entered. The test then taps to skip the slides, closes the dialogs as they appear while
 * noting their order, and leaves through the full-screen button. Panel and Screen look the objects
 * up afresh at each call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/data/training/TrainingResultData.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/ui/scene/training/TrainingRunWorld.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/dialog/FighterRankUpDialog.h"
#include "ui/scene/dialog/PlayerRankUpDialog.h"
#include "ui/scene/training/tra003/SceneManager.h"
#include "ui/scene/training/tra003/ui/ResultFighter.h"
#include "ui/scene/training/tra003/ui/ResultPanel.h"

namespace VRDA::Testing::Training {
namespace {

using Infrastructure::Data::Training::ResultFighterData;
using Infrastructure::Data::Training::ResultPlayerData;
using Infrastructure::Data::Training::TrainingResultData;
using Platform::Engine::GameObject;
using ResultScene = UI::Scene::Training::TRA003::SceneManager;

// Builds one fighter's record from a status before and after. With rankUp the leading number of
// the status goes from 3 to 4; without it that stays 3 and only the second number changes, from 50
// to 20.
std::shared_ptr<const ResultFighterData> FighterResult(std::int32_t id, bool rankUp) {
    auto before = std::make_shared<const ResultFighterData::Status>(3, 50, 0, 100, 100, 10, 10);
    auto after = rankUp ? std::make_shared<const ResultFighterData::Status>(4, 100, 100, 200, 120, 12, 11)
                        : std::make_shared<const ResultFighterData::Status>(3, 20, 0, 100, 100, 10, 10);
    return std::make_shared<const ResultFighterData>(id, 1, 80, 0, 3, 1, before, after, 50,
                                                     "chara_training_" + std::to_string(id), "rank_up",
                                                     "voice_rank_up");
}

// A player who ranks up, two fighters (one ranking up) on three widgets and one unlocked story.
std::shared_ptr<const TrainingResultData> Result() {
    auto player = std::make_shared<const ResultPlayerData>(
        60, 0, std::make_shared<const ResultPlayerData::Status>(5, 40, 100, 200, 50),
        std::make_shared<const ResultPlayerData::Status>(6, 180, 200, 400, 55), 200);
    return std::make_shared<const TrainingResultData>(
        player,
        Infrastructure::Data::List<ResultFighterData>{FighterResult(101, false), FighterResult(102, true)},
        Infrastructure::Data::List<Infrastructure::Data::Training::ResultRewardData>{},
        std::vector<std::string>{"第2話"}, false, "おつかれ！", "voice_result");
}

class TrainingResultSceneTest : public ::testing::Test {
protected:
    // The member w is complete before this body runs, so the answers given here replace the
    // defaults its constructor set, such as the 0.5 s audio clip.
    TrainingResultSceneTest() {
        w.Training().OnFinishTraining.Answer(
            Answer<std::shared_ptr<const TrainingResultData>>::Success(Result()));
        // The result voice lasts 4 s.
        w.world.Facades().Asset().OnGetAudioClip.AnswerAlways(
            Answer<std::shared_ptr<Platform::Assets::AudioClip>>::Success(
                std::make_shared<Platform::Assets::AudioClip>("voice", std::vector<std::uint8_t>{}, 4.0)));
        w.App().TrainingCache().SaveTraining(504, Start(0, Team()));
        w.entry = w.world.Root().ChangeScene("TRA003");
        // Waits for an active panel, not merely an existing one, since Panel gives null while the
        // object is inactive.
        w.world.Host().RunUntil([] { return Panel() != nullptr; }, 300);
    }
    static ResultScene* Screen() { return GameObject::FindObjectOfType<ResultScene>(true); }
    static UI::Scene::Training::TRA003::UI::ResultPanel* Panel() {
        auto* panel = GameObject::FindObjectOfType<UI::Scene::Training::TRA003::UI::ResultPanel>();
        return panel && panel->GetGameObject().ActiveInHierarchy() ? panel : nullptr;
    }
    // A null dialog counts as not shown, so the loop in the test can ask before the scene has any.
    template <class T>
    static bool Shown(T* dialog) {
        return dialog && dialog->GetGameObject().ActiveInHierarchy();
    }

    // True keeps the real TRA003; with the default an empty scene would take its place and no
    // panel would appear.
    TrainingRunWorld w{true};
};

TEST_F(TrainingResultSceneTest, ATapSkipsTheSlidesAndTheDialogsComeInTheirOrderAfterTheVoice) {
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(std::get<0>(w.Training().OnFinishTraining.LastCall()), 504);
    // The cache held 504 before the scene change, so 0 shows that entering the result clears it.
    EXPECT_EQ(w.App().TrainingCache().TrainingID(), 0);
    // The widget without a record is hidden.
    const auto& fighters = Panel()->GetParts().fighters;
    // Two records fill the widgets at index 0 and 1, which leaves index 2 without one.
    EXPECT_TRUE(fighters[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(fighters[2]->GetGameObject().ActiveSelf());

    // A tap while the pictures slide in puts them in place at once.
    w.world.Host().RunUntil(
        [] { return Panel()->GetParts().fighterImageRoots[0]->GetTransform().LocalPosition().x > -1920; },
        60);
    // The first picture has left x = -1920 by now, so this tap falls within the slide and not
    // before it.
    const auto tap = Panel()->OnClickFullScreenButton();
    w.world.Host().Step(2);
    EXPECT_TRUE(Panel()->IsSkipped());
    for (auto* root : Panel()->GetParts().fighterImageRoots)
        EXPECT_EQ(root->GetTransform().LocalPosition(), Platform::Engine::Vector3::Zero());
    EXPECT_FLOAT_EQ(Panel()->GetParts().uiCanvasGroup->Alpha(), 1);
    // The button stays locked until the dialogs are done; the loop below uses its release as the
    // end signal.
    EXPECT_FALSE(Panel()->GetParts().fullScreenButton->Interactable());

    const auto parts = Screen()->GetSceneParts();
    std::vector<std::string> order;
    const double voiceFrom = Platform::Engine::Time::ScaledTime();
    double playerAt = 0;
    // Repeats in a row collapse into one entry, because a dialog can still be found open in the
    // frames after its button was pressed. A dialog that came back after another one would still
    // add an entry and fail the comparison.
    auto note = [&](const std::string& what) {
        if (order.empty() || order.back() != what)
            order.push_back(what);
    };
    // Runs up to 900 passes and handles at most one dialog in each, checking the player's first.
    // The button condition for the two rank-up dialogs keeps the press from coming before they
    // accept it.
    for (int frame = 0; frame < 30 * 30 && !Panel()->GetParts().fullScreenButton->Interactable(); ++frame) {
        w.world.Host().Step(1);
        if (Shown(parts.playerRankUpDialog) &&
            parts.playerRankUpDialog->GetParts().button->IsInteractable()) {
            note("player");
            playerAt = Platform::Engine::Time::ScaledTime() - voiceFrom;
            const auto closing = parts.playerRankUpDialog->OnClickButton();
        } else if (Shown(parts.characterRankUpDialog) &&
                   parts.characterRankUpDialog->GetParts().button->IsInteractable()) {
            note("fighter");
            const auto closing = parts.characterRankUpDialog->OnClickButton();
        } else if (Shown(parts.storyOpenDialog)) {
            note("story");
            // The story dialog is recognised by being shown alone, so it gets 20 frames before the
            // tap.
            w.world.Host().Step(20);
            w.world.Host().Tap(parts.storyOpenDialog->GetButtonParts().button->GetGameObject());
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"player", "fighter", "story"}));
    // The clock is read two steps after the tap, so the 0.1 s leaves room for a 4 s voice that
    // began slightly earlier.
    EXPECT_GE(playerAt, 4.0 - 0.1);
    ASSERT_TRUE(Panel()->GetParts().fullScreenButton->Interactable());

    // Without rewards the tap leads straight to the list.
    const auto leave = Panel()->OnClickFullScreenButton();
    EXPECT_GT(w.RunUntilIn("TRA001", 300), 0);
}

}  // namespace
}  // namespace VRDA::Testing::Training
