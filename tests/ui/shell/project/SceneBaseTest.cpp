#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/shell/project/SceneBase.h"
#include "ui/shell/project/SceneConstant.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene {
namespace {

using Defines::SceneConstant;
using Platform::Engine::GameObject;
using Testing::Shell::ShellWorld;

// A screen that records its steps; OnOpen answers what its scene was built to answer.
class JournalScene final : public SceneBase {
public:
    static inline std::vector<std::string>* journal = nullptr;
    static inline bool open = true;

protected:
    Platform::Task<bool> OnOpen() override {
        journal->push_back("open");
        co_return open;
    }
    Platform::Task<void> OnStart() override {
        journal->push_back("start");
        co_return;
    }
    Platform::Task<void> OnClose() override {
        journal->push_back("close");
        co_return;
    }
};

void BuildJournalScene() {
    GameObject::Create("SceneManager")->AddComponent<JournalScene>();
}

void AddScenes(ShellWorld& world) {
    world.AddScene("MYP001", &BuildJournalScene);
    world.AddScene("TIT001");
}

class SceneBaseTest : public ::testing::Test {
protected:
    SceneBaseTest() { JournalScene::journal = &journal; }
    ~SceneBaseTest() override { JournalScene::open = true; }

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
    EXPECT_EQ(journal, (std::vector<std::string>{"open"}));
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
    EXPECT_EQ(journal, (std::vector<std::string>{"close"}));
    EXPECT_EQ(world.Root().CurrentSceneName(), "TIT001");
    EXPECT_EQ(world.Root().PreSceneName(), "MYP001");
}

}  // namespace
}  // namespace VRDA::UI::Scene
