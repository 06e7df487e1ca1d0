#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "infrastructure/response/ErrorHandler.h"
#include "platform/async/Task.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/api/ApiLinks.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/ErrorHandling.h"
#include "ui/shell/project/IHeaderFooterController.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneBase.h"
#include "ui/shell/project/SceneConstant.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene {
namespace {

using Defines::SceneConstant;
using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

// A screen that records its steps; OnOpen answers what its scene was built to answer, and OnStart
// waits for hold when one is set.
class JournalScene final : public SceneBase {
public:
    static inline std::vector<std::string>* journal = nullptr;
    static inline bool open = true;
    static inline Platform::TaskCompletionSource<void>* hold = nullptr;
    // The step that throws, as a screen's step does when something under it throws: "open" or "start".
    static inline std::string throwIn;

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override {
        journal->push_back("open");
        if (throwIn == "open")
            throw std::runtime_error("open broke");
        co_return open;
    }
    Platform::Engine::OwnedTask<void> OnStart() override {
        journal->push_back("start");
        if (throwIn == "start")
            throw std::runtime_error("start broke");
        if (hold != nullptr) {
            // A step that holds the touch mask up while it waits, as a screen's steps do.
            Project::SceneRoot::I()->SetEnableTouch(false);
            Platform::Task<void> held = hold->Task();
            co_await held;
            journal->push_back("started " + Name());
        }
    }
    Platform::Engine::OwnedTask<void> OnClose() override {
        journal->push_back("close");
        co_return;
    }
};

// A header that shows what reaches it.
class RecordingHeader final : public Project::IHeaderFooterController {
public:
    void SetCrystal(std::int32_t value) override { crystal = value; }
    void SetFighterPoint(std::int32_t value) override { fightStar = value; }
    bool IsFpMax() const override { return false; }
    bool IsTpMax() const override { return false; }
    std::int32_t crystal = -1;
    std::int32_t fightStar = -1;
};

RecordingHeader header;

void BuildJournalScene() {
    GameObject::Create("SceneManager")->AddComponent<JournalScene>();
}

void BuildSceneWithHeader() {
    GameObject::Create("SceneManager")->AddComponent<JournalScene>().SetHeaderFooterController(&header);
}

void AddScenes(ShellWorld& world) {
    world.AddScene("MYP001", &BuildJournalScene);
    world.AddScene("TIT001", [] { JournalScene::journal->push_back("title loads"); });
    world.AddScene("SHO001", &BuildSceneWithHeader);
}

class SceneBaseTest : public ::testing::Test {
protected:
    SceneBaseTest() { JournalScene::journal = &journal; }
    ~SceneBaseTest() override {
        JournalScene::open = true;
        JournalScene::hold = nullptr;
        JournalScene::throwIn.clear();
    }

    JournalScene* Scene() { return GameObject::FindObjectOfType<JournalScene>(); }

    std::vector<std::string> journal;
    ShellWorld world{"MYP001", &AddScenes};
};

TEST_F(SceneBaseTest, TheStartStepOpensAndStartsOnlyWhenOpeningAnswersTrue) {
    world.Host().Step();
    EXPECT_TRUE(Scene()->StartStep().IsCompletedSuccessfully());
    EXPECT_EQ(journal, (std::vector<std::string>{"open", "start"}));

    journal.clear();
    JournalScene::open = false;
    world.Finish(world.Root().ChangeScene("MYP001"));
    world.Host().Step();
    EXPECT_TRUE(Scene()->StartStep().IsCompletedSuccessfully());
    EXPECT_EQ(journal, (std::vector<std::string>{"close", "open"}));
}

TEST_F(SceneBaseTest, AStartStepStillWaitingWhenItsSceneGoesEndsQuietlyAndIsNeverResumed) {
    Platform::TaskCompletionSource<void> hold;
    JournalScene::hold = &hold;
    const Platform::Log::ScopedCapture log;
    world.Host().Step();
    const Platform::Task<void> step = Scene()->StartStep();
    world.Finish(world.Root().ChangeScene("TIT001"));
    hold.SetResult();
    world.Host().Step(3);

    EXPECT_EQ(journal, (std::vector<std::string>{"open", "start", "close", "title loads"}));
    EXPECT_TRUE(step.IsCanceled());
    EXPECT_FALSE(world.Root().OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf())
        << "the mask the step held went with it";
    // A cancelled step is no failure: no error dialog, nothing logged as an error.
    EXPECT_EQ(world.Root()
                  .OverlayCanvas()
                  ->ErrorDialogRoot()
                  ->GetComponentInChildren<Common::Dialog::SingleButtonDialog>(true),
              nullptr);
    for (const auto& entry : log.Entries()) {
        EXPECT_NE(entry.level, Platform::Log::Level::Error) << entry.message;
    }
}

// Nothing awaits a screen's steps: a step that throws would leave the screen waiting with no word
// to the player. The policy shows the unexpected failure (here without master data, its built-in
// text) and returns to the title, as for an exception inside a use case.
TEST_F(SceneBaseTest, AStepThatThrowsReachesThePlayerAsTheUnexpectedFailure) {
    const auto errorDialog = [this] {
        return world.Root()
            .OverlayCanvas()
            ->ErrorDialogRoot()
            ->GetComponentInChildren<Common::Dialog::SingleButtonDialog>(true);
    };
    world.Host().Step();
    for (const char* step : {"open", "start"}) {
        SCOPED_TRACE(step);
        JournalScene::throwIn = step;
        const Platform::Log::ScopedCapture log;
        world.Finish(world.Root().ChangeScene("MYP001"));
        world.Host().RunUntil([&] { return errorDialog() != nullptr; }, 30);
        const auto* dialog = errorDialog();
        ASSERT_NE(dialog, nullptr) << "no error dialog";
        EXPECT_EQ(dialog->DialogParts().message->GetText(),
                  Project::ErrorHandling::CreateErrorMessage(
                      99999999, std::string(Infrastructure::ErrorHandler::UNKNOWN_CODE_MESSAGE)));
        EXPECT_TRUE(log.Contains(std::string(step) + " broke"));
        JournalScene::throwIn.clear();
        journal.clear();
        // The dialog wires its button on its first frames.
        world.Host().Step(5);
        dialog->GetButtonParts().button->OnClick().Invoke();
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == "TIT001" && errorDialog() == nullptr; }, 300);
        EXPECT_EQ(world.Root().CurrentSceneName(), "TIT001");
        EXPECT_EQ(errorDialog(), nullptr);
        EXPECT_EQ(journal, (std::vector<std::string>{"close", "title loads"}));
    }
}

TEST_F(SceneBaseTest, LeavingClosesTheSceneFirstEvenWhenTheRootRefusesTheChange) {
    world.Host().Step();
    journal.clear();
    const auto running = world.Root().ChangeScene("TIT001");
    const auto leave = Scene()->ChangeScene(SceneConstant::Type::MyPage);
    EXPECT_EQ(journal, (std::vector<std::string>{"close"}));
    world.Finish(running);
    world.Finish(leave);
    EXPECT_TRUE(leave.IsCompletedSuccessfully());
    EXPECT_EQ(world.Root().CurrentSceneName(), "TIT001");
    EXPECT_EQ(world.LoadCount("MYP001"), 1);
}

TEST_F(SceneBaseTest, LeavingLoadsTheSceneOfTheType) {
    world.Host().Step();
    journal.clear();
    world.Finish(Scene()->ChangeScene(SceneConstant::Type::Title));
    EXPECT_EQ(journal, (std::vector<std::string>{"close", "title loads"}));
    EXPECT_EQ(world.Root().CurrentSceneName(), "TIT001");
    EXPECT_EQ(world.Root().PreSceneName(), "MYP001");
}

// The error policy and the frame change scenes through the root, not through the screen: the
// leaving screen is closed all the same, once, before the next one loads.
TEST_F(SceneBaseTest, AChangeAskedOfTheRootClosesTheLeavingSceneOnceFirst) {
    world.Host().Step();
    journal.clear();
    world.Finish(world.Root().ChangeScene("TIT001"));
    EXPECT_EQ(journal, (std::vector<std::string>{"close", "title loads"}));

    // Closed by a change the root refused, the screen is not closed again by the next one.
    world.Finish(world.Root().ChangeScene("MYP001"));
    world.Host().Step();
    journal.clear();
    const auto running = world.Root().ChangeScene("SHO001");
    const auto refused = Scene()->ChangeScene(SceneConstant::Type::Title);
    world.Finish(running);
    world.Finish(refused);
    EXPECT_EQ(journal, (std::vector<std::string>{"close", "open", "start"}));
}

TEST_F(SceneBaseTest, TheStartStepLinksTheScenesHeaderOrNoneToThePlayerManager) {
    auto* player = world.Root().Player();
    ASSERT_NE(player, nullptr);
    world.Finish(world.Root().ChangeScene("SHO001"));
    world.Host().Step();
    EXPECT_EQ(player->HeaderFooterController(), &header);
    Api::ApiLinks::PlayerSink().SetCrystal(1000, 234);
    EXPECT_EQ(header.crystal, 1234);

    world.Finish(world.Root().ChangeScene("MYP001"));
    world.Host().Step();
    EXPECT_EQ(player->HeaderFooterController(), nullptr);
    Api::ApiLinks::PlayerSink().SetCrystal(1, 1);
    EXPECT_EQ(header.crystal, 1234);
    EXPECT_EQ(player->TotalCrystal(), 2);
}

}  // namespace
}  // namespace VRDA::UI::Scene
