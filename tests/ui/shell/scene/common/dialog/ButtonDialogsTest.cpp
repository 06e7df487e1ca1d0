/*
 * Drives the single, double and triple button dialogs through one table of kinds, so that two of
 * the tests apply the same steps to each. A row creates its dialog through the DialogManager,
 * lists the button paths and maps a button's index to the matching registration call. The fixture
 * registers the template that the triple dialog is made from, and its helpers open a dialog and
 * tap a button by path. Time moves only when a test steps the host, which matters because a button
 * gets its listener a frame after Open. The last test uses the single dialog alone and holds its
 * callbacks open to overlap two clicks.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "tests/ui/shell/ShellUiTest.h"
#include "ui/layout/LayoutKit.h"
#include "ui/shell/scene/common/dialog/TripleButtonDialog.h"

namespace VRDA::UI::Scene::Common::Dialog {
namespace {

using Platform::Task;
using Platform::Engine::GameObject;
using Callback = VRDA::UI::Common::DialogBase::ClickCallback;

// One kind of button dialog, seen through its buttons: how to register each button's callback.
struct Kind {
    const char* name;
    std::function<VRDA::UI::Common::DialogBase*(Project::DialogManager&)> make;
    // A position in this list is the index handed to registerCallback, so the order of the paths
    // must match the branches in the row's lambda.
    std::vector<std::string> buttons;  // paths under the dialog
    std::function<void(VRDA::UI::Common::DialogBase&, std::size_t, Callback)> registerCallback;
};

constexpr const char* TRIPLE_TEMPLATE = "TripleTest";

std::vector<Kind> Kinds() {
    return {
        {"single",
         [](Project::DialogManager& m) {
             return m.CreateSingleButtonDialogToOverlay(Project::DialogManager::SizeType::Small);
         },
         {"Window/Button"},
         [](VRDA::UI::Common::DialogBase& d, std::size_t, Callback c) {
             // The cast is unchecked and holds only because make in the same row created this
             // type. The index is ignored, as there is one button.
             static_cast<SingleButtonDialog&>(d).RegisterClickButtonCallback(std::move(c));
         }},
        {"double",
         [](Project::DialogManager& m) {
             return m.CreateDoubleButtonDialogToOverlay(Project::DialogManager::SizeType::Small);
         },
         {"Window/LeftButton", "Window/RightButton"},
         [](VRDA::UI::Common::DialogBase& d, std::size_t i, Callback c) {
             auto& dialog = static_cast<DoubleButtonDialog&>(d);
             i == 0 ? dialog.RegisterClickLeftButtonCallback(std::move(c))
                    : dialog.RegisterClickRightButtonCallback(std::move(c));
         }},
        {"triple",
         [](Project::DialogManager& m) { return m.CreateToOverlay<TripleButtonDialog>(TRIPLE_TEMPLATE); },
         {"Window/LeftButton", "Window/RightButton", "Window/CenterButton"},
         [](VRDA::UI::Common::DialogBase& d, std::size_t i, Callback c) {
             // Indices follow the path list above: 0 is left, 1 is right, and 2 falls through to
             // center.
             auto& dialog = static_cast<TripleButtonDialog&>(d);
             if (i == 0) {
                 dialog.RegisterClickLeftButtonCallback(std::move(c));
             } else if (i == 1) {
                 dialog.RegisterClickRightButtonCallback(std::move(c));
             } else {
                 dialog.RegisterClickCenterButtonCallback(std::move(c));
             }
         }},
    };
}

class ButtonDialogsTest : public VRDA::UI::Testing::ShellUiTest {
protected:
    ButtonDialogsTest() {
        // Registering in the constructor puts the template in place before a test body asks for it
        // by name.
        Platform::Engine::Templates::Register(TRIPLE_TEMPLATE, [](GameObject& root) {
            auto& dialog = root.AddComponent<TripleButtonDialog>();
            const Layout::DialogFrameParts frame = Layout::AddDialogFrame(root);
            Layout::BindDialogFrame(dialog, frame);
            const auto left =
                Layout::AddButton(*frame.window, "LeftButton", Layout::Place::At({200, 80}, {-300, -200}));
            const auto right =
                Layout::AddButton(*frame.window, "RightButton", Layout::Place::At({200, 80}, {300, -200}));
            const auto center =
                Layout::AddButton(*frame.window, "CenterButton", Layout::Place::At({200, 80}, {0, -200}));
            // The three buttons come first and then their labels, both in the order left, right,
            // center.
            dialog.SetButtonParts(
                {left.button, right.button, center.button, left.label, right.label, center.label});
        });
    }

    void OpenFully(VRDA::UI::Common::DialogBase& dialog) {
        dialog.Open();
        // The first of these frames attaches the click listeners; a tap before it would find none.
        host.Step(10);
    }

    void Tap(VRDA::UI::Common::DialogBase& dialog, const std::string& path) {
        // The result of Find is dereferenced at once, so the path must exist under the dialog.
        host.Tap(*dialog.GetGameObject().Find(path));
    }
};

// Counts a click, then waits on the gate before counting the click's end.
Task<void> CountedClick(int* started, int* finished, Task<void> gate) {
    // The gate is taken by value, so the coroutine keeps its own task while suspended. The
    // counters are raw pointers and must outlive it. The difference between the two counts is the
    // number of clicks still waiting.
    ++*started;
    co_await gate;
    ++*finished;
}

TEST_F(ButtonDialogsTest, EachButtonRunsOnlyItsOwnCallbackAndAButtonWithoutOneDoesNothing) {
    for (const Kind& kind : Kinds()) {
        // Each round makes a new dialog with a callback on one button only, then taps all of its
        // buttons. The triple kind thus gets three dialogs with three taps each.
        for (std::size_t registered = 0; registered < kind.buttons.size(); ++registered) {
            VRDA::UI::Common::DialogBase* dialog = kind.make(*dialogs);
            ASSERT_NE(dialog, nullptr) << kind.name;
            int runs = 0;
            kind.registerCallback(*dialog, registered, [&runs]() -> Task<void> {
                ++runs;
                return Platform::Tasks::CompletedTask();
            });
            OpenFully(*dialog);
            for (std::size_t pressed = 0; pressed < kind.buttons.size(); ++pressed) {
                Tap(*dialog, kind.buttons[pressed]);
                // The count is not reset between taps, so it steps from 0 to 1 at the registered
                // button and must stay there. With index 1 of three registered, the expected
                // values are 0, 1, 1; a 2 would mean that a second button ran the same callback.
                EXPECT_EQ(runs, pressed >= registered ? 1 : 0) << kind.name << " " << kind.buttons[pressed];
            }
            EXPECT_TRUE(dialog->GetGameObject().ActiveSelf()) << "a click never closes the dialog";
            // The callback refers to runs, which ends with this round, so the dialog is destroyed
            // first.
            Platform::Engine::Destroy(&dialog->GetGameObject());
            host.Step();
        }
    }
}

TEST_F(ButtonDialogsTest, ButtonsAreWiredOnTheFirstFrameAfterOpenAndReadTheCallbackAtClickTime) {
    for (const Kind& kind : Kinds()) {
        VRDA::UI::Common::DialogBase* dialog = kind.make(*dialogs);
        auto* button = dialog->GetGameObject().Find(kind.buttons[0])->GetComponent<Platform::UI::Button>();
        // Frames that pass without Open must not attach anything.
        host.Step(2);
        EXPECT_EQ(button->OnClick().RuntimeListenerCount(), 0u) << kind.name << ": not before Open";
        std::vector<std::string> calls;
        kind.registerCallback(*dialog, 0, [&calls] {
            calls.push_back("first");
            return Platform::Tasks::CompletedTask();
        });
        dialog->Open();
        // Open itself attaches nothing; the count changes only with the step that follows.
        EXPECT_EQ(button->OnClick().RuntimeListenerCount(), 0u) << kind.name;
        host.Step();
        EXPECT_EQ(button->OnClick().RuntimeListenerCount(), 1u) << kind.name;
        // This replaces the callback after the listener is attached. A listener that had kept the
        // callback from wiring time would record "first" instead.
        kind.registerCallback(*dialog, 0, [&calls] {
            calls.push_back("second");
            return Platform::Tasks::CompletedTask();
        });
        host.Step(10);
        Tap(*dialog, kind.buttons[0]);
        EXPECT_EQ(calls, (std::vector<std::string>{"second"})) << kind.name;
    }
}

TEST_F(ButtonDialogsTest, ASecondClickRunsTheCallbackAgainWhileTheFirstStillWaits) {
    auto* dialog = dialogs->CreateSingleButtonDialogToOverlay(Project::DialogManager::SizeType::Middle);
    Platform::TaskCompletionSource<void> gate;
    int started = 0;
    int finished = 0;
    // Both clicks wait on the same gate, so the single SetResult below releases them together.
    dialog->RegisterClickButtonCallback(
        [&started, &finished, &gate] { return CountedClick(&started, &finished, gate.Task()); });
    OpenFully(*dialog);
    Tap(*dialog, "Window/Button");
    Tap(*dialog, "Window/Button");
    EXPECT_EQ(started, 2);
    EXPECT_EQ(finished, 0);
    gate.SetResult();
    // The end counts are read after one more frame, which lets the waiting clicks resume.
    host.Step();
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common::Dialog
