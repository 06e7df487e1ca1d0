/*
 * Runs ErrorHandling::ProcError inside a simulated shell world and checks what the user sees,
 * where the shell goes next and what the returned task answers. A test builds a world on a
 * starting scene, hands ProcError a failed response, steps a few frames and looks for a dialog
 * under the overlay's error root. Pressing the dialog's button lets the task run to its end. Scene
 * loads are logged in arrivals at the moment they happen, so the state of the screen during a move
 * can be checked after the move is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/ErrorHandling.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Project {
namespace {

using Domain::System::Handling::Type;
using Infrastructure::Response::ResponseSimple;
using Platform::Engine::GameObject;
using Scene::Common::Dialog::SingleButtonDialog;
using VRDA::Testing::Shell::ShellWorld;

// What each scene saw when it was loaded: whether the screen was covered, and whether the error
// dialog was still up.
struct Arrival {
    std::string scene;
    bool covered = false;
    bool dialogShown = false;
};

// Stands in for the starting of external programs: it keeps each argument list and reports
// success, so opening the store page leaves a record and starts nothing.
class RecordingLauncher final : public Platform::Device::IProcessLauncher {
public:
    bool Launch(const std::vector<std::string>& arguments) override {
        launches.push_back(arguments);
        return true;
    }
    std::vector<std::vector<std::string>> launches;
};

// Looks the dialog up afresh on each call and gives null when the error root holds none.
// SceneRoot::I() is used unchecked, so a world must be alive when this is called.
SingleButtonDialog* ShownDialog() {
    SceneRoot* root = SceneRoot::I();
    GameObject* errorRoot = root->OverlayCanvas()->ErrorDialogRoot();
    return errorRoot->GetComponentInChildren<SingleButtonDialog>(true);
}

class ErrorHandlingTest : public ::testing::Test {
protected:
    // A world on scene whose every scene load is recorded.
    std::unique_ptr<ShellWorld> WorldOn(const std::string& scene) {
        auto world = std::make_unique<ShellWorld>(scene, [this](ShellWorld& world) {
            for (const char* code : {"SPL001", "SPL002", "TIT001", "MYP001", "SHO001", "LOG001"}) {
                // The loader copies the pointer code, not the text; that holds because the codes
                // are string literals, which live as long as the program.
                world.AddScene(code, [this, code] {
                    SceneRoot* root = SceneRoot::I();
                    // Both recorded values are read through the scene root, so a load that happens
                    // while there is none is left out.
                    if (root != nullptr) {
                        arrivals.push_back({code, root->IsActiveTransition(), ShownDialog() != nullptr});
                    }
                });
            }
        });
        // The list belongs to the fixture, not to the world, so clearing it here also drops what
        // an earlier row of a table test recorded.
        arrivals.clear();  // the first scene's own load
        return world;
    }

    // Presses the button of the dialog on the error dialog root and runs until task is over.
    static void Press(ShellWorld& world, SingleButtonDialog& dialog, const Platform::Task<bool>& task) {
        dialog.GetButtonParts().button->OnClick().Invoke();
        world.Finish(task);
    }

    std::vector<Arrival> arrivals;
};

// Each row gets a world of its own. For example, Fatal on MYP001 shows ErrorDialog with code 4321
// in its message and, once pressed, loads TIT001 under a covered screen; the same type on TIT001
// shows the same dialog and loads nothing.
TEST_F(ErrorHandlingTest, EachHandlingTypeShowsItsDialogAndMovesWhereItsSceneAsks) {
    const struct {
        Type type;
        std::string scene;
        std::string dialog;  // template of the dialog shown; empty: none
        std::string title;   // empty: hidden
        std::string label;
        bool codeInMessage;
        std::string movedTo;  // empty: stays
        // Expected cover at the moment the new scene loads; it is compared only in rows that move.
        bool covered;
    } cases[] = {
        {Type::Fatal, "SPL001", "ErrorDialog", "", "ＯＫ", true, "", false},
        {Type::Fatal, "TIT001", "ErrorDialog", "", "ＯＫ", true, "", false},
        {Type::Fatal, "MYP001", "ErrorDialog", "", "ＯＫ", true, "TIT001", true},
        {Type::Retry, "MYP001", "ErrorDialog", "", "ＯＫ", true, "", false},
        {Type::CancelPurchase, "SHO001", "ErrorDialog", "", "ＯＫ", true, "", false},
        {Type::CancelPurchase, "TIT001", "ErrorDialog", "", "ＯＫ", true, "SHO001", true},
        {Type::DeprecatedApplicationVersion, "SPL002", "ErrorDialog", "アップデートのお知らせ", "ストアへ",
         false, "", false},
        {Type::DeprecatedApplicationVersion, "MYP001", "ErrorDialog", "アップデートのお知らせ", "ストアへ",
         false, "TIT001", true},
        {Type::ForceRelogin, "SPL001", "", "", "", false, "", false},
        {Type::ForceRelogin, "MYP001", "", "", "", false, "LOG001", false},
        {Type::Maintenance, "TIT001", "MaintenanceDialog", "メンテナンス中", "閉じる", false, "", false},
        {Type::Maintenance, "SHO001", "MaintenanceDialog", "メンテナンス中", "閉じる", false, "TIT001",
         false},
    };
    // One launcher serves all rows, so its log adds up over the whole table. It is declared before
    // the override that refers to it and therefore outlives it.
    RecordingLauncher launcher;
    Platform::Device::ScopedLauncherOverride launcherScope(launcher);
    for (const auto& c : cases) {
        const std::string row = std::to_string(static_cast<int>(c.type)) + " on " + c.scene;
        auto world = WorldOn(c.scene);
        // The store address is answered in every row, so a launch from a type that should not open
        // the store would show up in the final count.
        world->Facades().Web().OnGetGooglePlayStoreHasAppPageURL.Answer(
            Infrastructure::Response::Response<std::string>::Success("https://store.example/app"));
        SceneRoot& root = world->Root();
        const auto task = root.ErrorHandling().ProcError(ResponseSimple::Failure(c.type, 4321, "Down"));
        world->Host().Step(2);
        SingleButtonDialog* dialog = ShownDialog();
        if (c.dialog.empty()) {
            EXPECT_EQ(dialog, nullptr) << row;
            world->Finish(task);
        } else {
            ASSERT_NE(dialog, nullptr) << row;
            EXPECT_EQ(dialog->GetGameObject().Name(), c.dialog + "(Clone)") << row;
            const auto& parts = dialog->DialogParts();
            // The title object is optional in a dialog's parts, so its visibility is compared only
            // where there is one.
            if (parts.titleObject != nullptr) {
                EXPECT_EQ(parts.titleObject->ActiveSelf(), !c.title.empty()) << row;
            }
            if (!c.title.empty()) {
                EXPECT_EQ(parts.title->GetText(), c.title) << row;
            }
            EXPECT_EQ(parts.message->GetText(),
                      c.codeInMessage ? ErrorHandling::CreateErrorMessage(4321, "Down") : "Down")
                << row;
            EXPECT_EQ(dialog->GetButtonParts().buttonText->GetText(), c.label) << row;
            // The task has to wait for the button; without this check, a task that ended as soon
            // as the dialog opened would pass the checks below.
            EXPECT_FALSE(task.IsCompleted()) << row;
            Press(*world, *dialog, task);
        }
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << row;
        EXPECT_FALSE(task.Result()) << row;
        EXPECT_EQ(root.CurrentSceneName(), c.movedTo.empty() ? c.scene : c.movedTo) << row;
        // A hard assertion, because arrivals[0] is read next and would be out of range if the move
        // had not happened.
        ASSERT_EQ(arrivals.size(), c.movedTo.empty() ? 0u : 1u) << row;
        if (!c.movedTo.empty()) {
            EXPECT_EQ(arrivals[0].covered, c.covered) << row;
            // Maintenance keeps its dialog up during the move and closes it afterwards.
            EXPECT_EQ(arrivals[0].dialogShown, c.type == Type::Maintenance) << row;
        }
        world->Host().Step(30);
        EXPECT_EQ(ShownDialog(), nullptr) << row << ": the dialog is gone once closed";
    }
    // Two of the rows are DeprecatedApplicationVersion, one that stays and one that moves to the
    // title; both open the store and no other row does.
    ASSERT_EQ(launcher.launches.size(), 2u);
    EXPECT_EQ(launcher.launches[0].back(), "https://store.example/app");
}

// A forced re-login moves nowhere from the title, so a login the server refused for its credentials
// there was met by a silent title, tap after tap. It says so and points to the take-over; other
// forced re-logins on the title, and the refusal on the splash, stay silent.
TEST_F(ErrorHandlingTest, ARefusedLoginOnTheTitleIsToldWithTheWayToTakeAnAccountOver) {
    // The second row differs from the first only in its code and the third only in its scene, so
    // together they show that both conditions are needed for the message.
    const struct {
        std::string scene;
        std::int32_t code;
        bool told;
    } cases[] = {
        {"TIT001", 11000011, true},
        {"TIT001", 11000007, false},
        {"SPL001", 11000011, false},
    };
    for (const auto& c : cases) {
        const std::string row = std::to_string(c.code) + " on " + c.scene;
        auto world = WorldOn(c.scene);
        const auto task = world->Root().ErrorHandling().ProcError(
            ResponseSimple::Failure(Type::ForceRelogin, c.code, "ログインの有効期限が切れました。"));
        world->Host().Step(2);
        SingleButtonDialog* dialog = ShownDialog();
        if (!c.told) {
            EXPECT_EQ(dialog, nullptr) << row;
            world->Finish(task);
        } else {
            ASSERT_NE(dialog, nullptr) << row;
            EXPECT_EQ(dialog->DialogParts().message->GetText(),
                      ErrorHandling::CreateErrorMessage(c.code, ErrorHandling::LOGIN_REFUSED_MESSAGE))
                << row;
            // The check above compares with the constant itself and would follow a change of its
            // wording; this one pins the menu name that the player has to find.
            EXPECT_NE(dialog->DialogParts().message->GetText().find("「データ連携」"), std::string::npos);
            EXPECT_FALSE(task.IsCompleted()) << row;
            Press(*world, *dialog, task);
        }
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << row;
        EXPECT_EQ(world->Root().CurrentSceneName(), c.scene) << row;
        EXPECT_TRUE(arrivals.empty()) << row;
    }
}

TEST_F(ErrorHandlingTest, ASuccessAndAnUnknownTypeShowNothingAndAnswerFalse) {
    auto world = WorldOn("MYP001");
    const auto success = world->Root().ErrorHandling().ProcError(ResponseSimple::Success());
    const auto unknown =
        world->Root().ErrorHandling().ProcError(ResponseSimple::Failure(static_cast<Type>(99), 1, "x"));
    // No frame has been stepped yet, so both tasks must have ended within the call, without
    // waiting for anything.
    ASSERT_TRUE(success.IsCompletedSuccessfully());
    ASSERT_TRUE(unknown.IsCompletedSuccessfully());
    EXPECT_FALSE(success.Result());
    EXPECT_FALSE(unknown.Result());
    world->Host().Step(2);
    EXPECT_EQ(ShownDialog(), nullptr);
}

TEST_F(ErrorHandlingTest, RetryEndsWithTheLoadingHiddenAndTouchesBack) {
    auto world = WorldOn("MYP001");
    SceneRoot& root = world->Root();
    root.SetActiveLoadingAnime(true);
    root.SetEnableTouch(false);
    // Confirms that the ring and the mask are really on beforehand, as otherwise finding them off
    // at the end would prove nothing. The mask is the reverse of the touch setting: active means
    // touches are blocked.
    ASSERT_TRUE(root.OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf());
    ASSERT_TRUE(root.OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf());
    const auto task = root.ErrorHandling().ProcError(ResponseSimple::Failure(Type::Retry, 7, "again"));
    world->Host().Step(2);
    Press(*world, *ShownDialog(), task);
    EXPECT_FALSE(root.OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf());
    EXPECT_FALSE(root.OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf());
}

// The call that failed is over once its answer shows: no loading ring turns on under the dialog,
// whichever it is; the touch mask stays as the caller set it.
TEST_F(ErrorHandlingTest, EveryErrorDialogTakesTheLoadingRingDownAsItOpens) {
    // ForceRelogin is left out because with code 7 on the title it opens no dialog.
    for (const Type type : {Type::Fatal, Type::Retry, Type::CancelPurchase,
                            Type::DeprecatedApplicationVersion, Type::Maintenance}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto world = WorldOn("TIT001");
        SceneRoot& root = world->Root();
        root.SetActiveLoadingAnime(true);
        root.SetEnableTouch(false);
        const auto task = root.ErrorHandling().ProcError(ResponseSimple::Failure(type, 7, "refused"));
        world->Host().Step(2);
        ASSERT_NE(ShownDialog(), nullptr);
        EXPECT_FALSE(root.OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf());
        EXPECT_TRUE(root.OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf());
        // The checks above run while the dialog is still open; pressing it afterwards lets the
        // task finish before its world is destroyed.
        Press(*world, *ShownDialog(), task);
    }
}

TEST_F(ErrorHandlingTest, AnAlreadyCoveredScreenWaitsASecondInsteadOfFading) {
    auto world = WorldOn("MYP001");
    SceneRoot& root = world->Root();
    // Covers the screen before the error arrives, which is the condition that replaces the fade
    // with a wait.
    world->Finish(root.CloseTransition());
    ASSERT_TRUE(root.IsActiveTransition());
    const auto task = root.ErrorHandling().ProcError(ResponseSimple::Failure(Type::Fatal, 7, "gone"));
    world->Host().Step(2);
    // The button is invoked directly, since Press would run the task to its end and the time at
    // which the scene loaded would be lost.
    ShownDialog()->GetButtonParts().button->OnClick().Invoke();
    const double pressed = Platform::Engine::Time::ScaledTime();
    world->Host().RunUntil([&] { return !arrivals.empty(); });
    // The small allowance absorbs rounding in the summed frame times; the upper limit leaves 0.2
    // seconds for the frames around the one-second wait.
    EXPECT_GE(Platform::Engine::Time::ScaledTime() - pressed, 1.0 - 1e-6);
    EXPECT_LT(Platform::Engine::Time::ScaledTime() - pressed, 1.2);
    world->Finish(task);
    EXPECT_EQ(root.CurrentSceneName(), "TIT001");
}

// Needs no fixture, because CreateErrorMessage is static and builds its text from the arguments
// alone.
TEST(ErrorHandlingMessageTest, TheCodeGoesBetweenBracketsBeforeTwoLineBreaks) {
    EXPECT_EQ(ErrorHandling::CreateErrorMessage(12345678, "サーバーエラー"),
              "エラーコード[12345678]\n\nサーバーエラー");
}

}  // namespace
}  // namespace VRDA::UI::Project
