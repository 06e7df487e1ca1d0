/*
 * Runs a small test screen inside a whole shell world and checks what the player is offered when
 * the screen's opening fetch fails. The shell creates the screen through a scene factory, so tests
 * and screen talk through two globals: a test sets g_away before entering, and the screen writes
 * g_record. The fixture gives the status fetch a standing success, and each test queues one
 * failure on top of it before changing scene. From there the tests follow the ways out: load
 * again, leave, the error policy moving the player first, or the screen closing with the question
 * open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "infrastructure/api/IUserApi.h"
#include "infrastructure/data/user/FooterData.h"
#include "infrastructure/data/user/HeaderData.h"
#include "infrastructure/data/user/PointData.h"
#include "infrastructure/data/user/StatusData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/shell/project/SceneBase.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Common {
namespace {

using Defines::SceneConstant;
using Infrastructure::Response::ResponseBase;
using Platform::Engine::GameObject;
using Platform::Engine::OwnedTask;
using StatusAnswer =
    Infrastructure::Response::Response<Infrastructure::Data::Shared<Infrastructure::Data::User::StatusData>>;

// The world starts in this scene, and the table test returns to it after each case so that every
// entry begins from the same place.
constexpr const char* BOOT_SCENE = "StalledTestBoot";
constexpr const char* SCREEN = "MUS001";

// What the screens of the test answered, across their loads.
struct Record {
    int opens = 0;
    std::optional<StalledScreenDialog::Choice> choice;
};
// Kept outside the screen because a retry loads a new screen object; the opens and the choice must
// outlast the one that asked.
Record g_record;
// Read at the moment the dialog opens, so it has to be set before the screen is entered.
SceneConstant::Type g_away = SceneConstant::Type::MyPage;

// A menu screen whose open step fetches the player status and, when that fails, asks.
class StalledScreen final : public SceneBase {
protected:
    // Answers true only when the fetch succeeds. After the question it answers false whatever was
    // chosen, because either choice replaces this load of the screen. The choice is written only
    // once the dialog answers, so it stays empty when the screen goes away first.
    OwnedTask<bool> OnOpen() override {
        ++g_record.opens;
        Platform::Task<StatusAnswer> status = Project::SceneRoot::I()->Api()->UserApi().GetPlayerStatus();
        const StatusAnswer answer = co_await status;
        if (answer.IsSuccess())
            co_return true;
        // Music is the screen to load again on a retry, which the table test sees as MUS001;
        // g_away is where the other button leads.
        Platform::Task<StalledScreenDialog::Choice> ask =
            StalledScreenDialog::Open(*this, SceneConstant::Type::Music, g_away);
        g_record.choice = co_await ask;
        co_return false;
    }
    OwnedTask<void> OnStart() override { co_return; }
    OwnedTask<void> OnClose() override { co_return; }
};

class StalledScreenDialogTest : public ::testing::Test {
protected:
    StalledScreenDialogTest()
        : world(BOOT_SCENE, [](VRDA::Testing::Shell::ShellWorld& shell) {
              shell.AddScene(SCREEN, [] { GameObject::Create("Screen")->AddComponent<StalledScreen>(); });
              shell.AddScene("MYP001");
              shell.AddScene("TIT001");
          }) {
        // The globals outlive a fixture, so what the previous test left behind is cleared here.
        g_record = {};
        g_away = SceneConstant::Type::MyPage;
        // What a fetch answers when the test queues no failure: a screen loaded again opens.
        facades.User().OnGetPlayerStatus.AnswerAlways(Opened());
        world.Host().Step(3);
    }

    // The screen only looks at IsSuccess, so the numbers and flags in this status have no effect
    // on the tests.
    static StatusAnswer Opened() {
        namespace User = Infrastructure::Data::User;
        const auto points = std::make_shared<const User::PointData>(1, 10, Platform::TimeSpan());
        return StatusAnswer::Success(std::make_shared<const User::StatusData>(
            std::make_shared<const User::HeaderData>(1, points, points, 0, 0, 0),
            std::make_shared<const User::FooterData>(false, false, false, false, false, false)));
    }

    static StatusAnswer Failed() {
        return StatusAnswer::Failure(ResponseBase::HandlingType::Retry, 10000001, "network");
    }
    // Null when no such dialog exists, which makes it serve both as a wait condition and as the
    // check that nothing is asked.
    static Dialog::DoubleButtonDialog* Shown() {
        return GameObject::FindObjectOfType<Dialog::DoubleButtonDialog>();
    }

    // Waits for the dialog instead of finishing the scene change, and keeps the task in the
    // fixture so that it outlives this call. It does not report whether the dialog came, so tests
    // check Shown() before using it.
    void Enter() {
        entry = world.Root().ChangeScene(SCREEN);
        world.Host().RunUntil([] { return Shown() != nullptr; }, 120);
        world.Host().Step(30);
    }
    // The name alone is not enough: on a retry it is the same before and after the reload, so the
    // change must also have ended.
    void RunUntilScene(const std::string& code) {
        world.Host().RunUntil(
            [&] { return world.Root().CurrentSceneName() == code && !world.Root().IsChangeScene(); });
    }

    // The order of these members matters: facades refers into world and needs it built first, and
    // entry, declared last, is destroyed before the world.
    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    Tests::Support::UI::FakeApiLinks links;
    Platform::Task<bool> entry;
};

TEST_F(StalledScreenDialogTest, AFailureThatKeepsTheScreenOffersToLoadItAgainOrToLeave) {
    const struct {
        const char* name;
        SceneConstant::Type away;
        bool retry;
        const char* leftText;
        const char* landsOn;
        int screenLoads;
    } cases[] = {
        {"retry", SceneConstant::Type::MyPage, true, "ホームへ", SCREEN, 2},
        {"home", SceneConstant::Type::MyPage, false, "ホームへ", "MYP001", 1},
        {"title", SceneConstant::Type::Title, false, "タイトルへ", "TIT001", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_record = {};
        g_away = c.away;
        // The load count runs on across the cases, so only the difference is compared. The retry
        // case adds two loads, the entry and the reload; the other cases add one.
        const int loadsBefore = world.LoadCount(SCREEN);
        // Only the first fetch fails: the screen loaded again opens.
        facades.User().OnGetPlayerStatus.Answer(Failed());
        Enter();
        Dialog::DoubleButtonDialog* dialog = Shown();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(
            dialog->GetGameObject().Find("Window/Message")->GetComponent<Platform::UI::Text>()->GetText(),
            StalledScreenDialog::MESSAGE);
        world.Host().Tap(*dialog->GetGameObject().Find(c.retry ? "Window/RightButton" : "Window/LeftButton"));
        RunUntilScene(c.landsOn);
        world.Host().Step(10);
        EXPECT_EQ(world.Root().CurrentSceneName(), c.landsOn);
        EXPECT_EQ(world.LoadCount(SCREEN) - loadsBefore, c.screenLoads);
        // The optional is compared with a plain value, so a choice that was never recorded fails
        // as well.
        EXPECT_EQ(g_record.choice,
                  c.retry ? StalledScreenDialog::Choice::Retry : StalledScreenDialog::Choice::Away);
        EXPECT_EQ(Shown(), nullptr);
        Platform::Task<bool> back = world.Root().ChangeScene(BOOT_SCENE);
        world.Finish(back);
    }
}

TEST_F(StalledScreenDialogTest, NothingIsAskedWhenThePolicyIsTakingThePlayerElsewhere) {
    facades.User().OnGetPlayerStatus.Answer(Failed());
    // Holding the policy's answer keeps the screen waiting on its failed fetch, which leaves room
    // to start another scene change before the failure is handed back.
    auto held = links.Policy().OnProcError.Hold();
    entry = world.Root().ChangeScene(SCREEN);
    world.Host().RunUntil([&] { return links.Policy().OnProcError.CallCount() == 1; }, 120);
    world.Finish(entry);
    // As a Fatal or a forced re-login does: the policy changes scene, then answers.
    Platform::Task<bool> away = world.Root().ChangeScene("TIT001");
    held.Release(false);
    world.Finish(away);
    // The extra frames give a dialog that opens late the time to show up before its absence is
    // checked.
    world.Host().Step(30);
    EXPECT_EQ(world.Root().CurrentSceneName(), "TIT001");
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(world.LoadCount(SCREEN), 1);
}

TEST_F(StalledScreenDialogTest, TheDialogGoesWithTheScreenWhenTheScreenGoesUnanswered) {
    facades.User().OnGetPlayerStatus.Answer(Failed());
    Enter();
    ASSERT_NE(Shown(), nullptr);
    Platform::Task<bool> away = world.Root().ChangeScene("MYP001");
    world.Finish(away);
    world.Host().Step(3);
    EXPECT_EQ(Shown(), nullptr);
    // The question was dropped together with the screen, not answered with some default choice.
    EXPECT_FALSE(g_record.choice.has_value());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common
