/*
 * Checks a dialog from its hidden start through opening, closing, reopening and dismissal, then
 * the setting of its texts and its place above the screen's other parts. The fixture registers two
 * templates: one builds a dialog that writes its hooks to the shared journal, the other a plain
 * dialog without title or message. The tests advance the host frame by frame and use the journal's
 * length to see that an animation has ended: two entries after opening, four after closing as
 * well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"
#include "ui/layout/LayoutKit.h"
#include "ui/shell/common/DialogBase.h"

namespace VRDA::UI::Common {
namespace {

using Platform::Engine::GameObject;

// Records the hooks in the order they run, and whether the object was still there.
class JournalDialog : public DialogBase {
public:
    explicit JournalDialog(std::vector<std::string>& journal) : m_journal(journal) {}

protected:
    void OnStartOpen() override { m_journal.push_back("StartOpen"); }
    void OnFinishOpen() override { m_journal.push_back("FinishOpen"); }
    void OnStartClose() override { m_journal.push_back("StartClose"); }
    void OnFinishClose() override {
        m_journal.push_back(GetGameObject().ActiveSelf() ? "FinishClose(active)" : "FinishClose(inactive)");
    }

private:
    // Held by reference, so the journal has to outlive the dialog. All the dialogs of a test write
    // to the same one.
    std::vector<std::string>& m_journal;
};

class DialogBaseTest : public Platform::UI::Testing::UiTest {
protected:
    DialogBaseTest() {
        // The builder captures the fixture and runs only on Instantiate, so this template must not
        // be used after the fixture is gone.
        Platform::Engine::Templates::Register("Journal", [this](GameObject& root) {
            auto& dialog = root.AddComponent<JournalDialog>(journal);
            Layout::BindDialogFrame(dialog, Layout::AddDialogFrame(root));
            // A second image under the background is tinted too.
            Layout::AddImage(*root.Find("Bg"), "Pattern", Layout::Place::Fill(), Platform::UI::Color::Red());
        });
        Platform::Engine::Templates::Register("Bare", [](GameObject& root) {
            auto& dialog = root.AddComponent<DialogBase>();
            // With neither a title nor a message in the frame, the setters for them have nothing
            // to act on.
            Layout::DialogFrameParts frame =
                Layout::AddDialogFrame(root, {.withTitle = false, .withMessage = false});
            Layout::BindDialogFrame(dialog, frame);
        });
    }

    // The caller gets a reference to an object the engine owns. It dangles once the dialog is
    // destroyed, which is why the tests that go that far also keep a WeakRef.
    JournalDialog& Make(bool autoDestroy) {
        auto& dialog =
            *Platform::Engine::Templates::Instantiate("Journal", canvasObject)->GetComponent<JournalDialog>();
        dialog.SetEnableAutoDestroy(autoDestroy);
        return dialog;
    }

    // Only the x scale is read; it stands for the size of the whole window.
    static float WindowScale(const DialogBase& dialog) {
        return dialog.DialogParts().dialogRootTransform->LocalScale().x;
    }
};

TEST_F(DialogBaseTest, ADialogStartsHiddenWithItsBackgroundDimmed) {
    JournalDialog& dialog = Make(false);
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
    // The dialog is still inactive here, so the search has to include inactive objects.
    const auto images =
        dialog.DialogParts().bgCanvasGroup->GetGameObject().GetComponentsInChildren<Platform::UI::Image>(
            true);
    // The two are the background and the Pattern beneath it, whose red must have given way to the
    // dimming black.
    ASSERT_EQ(images.size(), 2u);
    for (const auto* image : images) {
        EXPECT_EQ(image->GetColor(), (Platform::UI::Color{0, 0, 0, 0.7f})) << image->Name();
    }
    EXPECT_EQ(dialog.DialogParts().dialogRootTransform->GetGameObject().Name(), "Window");
}

TEST_F(DialogBaseTest, OpenGrowsTheWindowFromAlmostNothingAndTheHooksFollowTheAnimation) {
    JournalDialog& dialog = Make(true);
    dialog.Open();
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
    // No frame has run since Open, so the first hook and the tiny starting scale both come from
    // the call itself.
    EXPECT_FLOAT_EQ(WindowScale(dialog), 0.0001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"StartOpen"}));
    host.RunUntil([&] { return journal.size() == 2; }, 30);
    EXPECT_EQ(journal.back(), "FinishOpen");
    EXPECT_FLOAT_EQ(WindowScale(dialog), 1);
}

TEST_F(DialogBaseTest, CloseDestroysAnAutoDestroyDialogAndOnlyHidesAnotherWhichOpensAgain) {
    for (const bool autoDestroy : {true, false}) {
        // The waits below count entries, so each pass has to start from an empty journal.
        journal.clear();
        JournalDialog& dialog = Make(autoDestroy);
        // The reference cannot tell whether its dialog still exists; the handle can.
        const Platform::Engine::WeakRef<JournalDialog> handle(&dialog);
        dialog.Open();
        host.RunUntil([&] { return journal.size() == 2; }, 30);
        dialog.Close();
        // StartClose is written inside Close itself, before another frame runs.
        EXPECT_EQ(journal.back(), "StartClose");
        EXPECT_TRUE(dialog.GetGameObject().ActiveSelf()) << "the close animation still plays";
        host.RunUntil([&] { return journal.size() == 4; }, 30);
        EXPECT_EQ(journal.back(), "FinishClose(active)") << "the hook runs before the dialog goes";
        // The dialog is still there when its last hook runs; one more frame lets its removal take
        // effect.
        host.Step();
        if (autoDestroy) {
            EXPECT_TRUE(handle.IsDestroyed());
            // The reference is dead from here on, so this pass must not go on to the reopening.
            continue;
        }
        ASSERT_FALSE(handle.IsDestroyed());
        EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
        dialog.Open();
        // Six entries: two from the first opening, two from the close and two from this opening.
        host.RunUntil([&] { return journal.size() == 6; }, 30);
        EXPECT_EQ(journal.back(), "FinishOpen");
        EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
    }
}

// A dismissed dialog is gone at once whatever its auto-destroy, having run what its close still owed.
TEST_F(DialogBaseTest, DismissEndsADialogAtOnceWithTheCloseHooksItStillOwed) {
    // Brings a dialog to fully open. It waits for exactly two entries, so the journal has to be
    // empty beforehand.
    const auto opened = [this](JournalDialog& dialog) {
        dialog.Open();
        host.RunUntil([&] { return journal.size() == 2; }, 30);
    };
    const struct {
        const char* state;
        std::function<void(JournalDialog&)> bring;
        // What Dismiss still has to run depends on how far the dialog got: nothing if it never
        // opened, both close hooks if it is open, and only the last if Close has already run the
        // first.
        std::vector<std::string> hooks;
    } cases[] = {
        {"never opened", [](JournalDialog&) {}, {}},
        {"open", opened, {"StartClose", "FinishClose(active)"}},
        {"closing",
         [&opened](JournalDialog& dialog) {
             opened(dialog);
             dialog.Close();
         },
         {"FinishClose(active)"}},
    };
    for (const auto& c : cases) {
        JournalDialog& dialog = Make(false);
        const Platform::Engine::WeakRef<JournalDialog> handle(&dialog);
        journal.clear();
        c.bring(dialog);
        // The second clearing drops the entries made while reaching the state, for example
        // StartOpen, FinishOpen and StartClose for the closing case, so only what Dismiss adds is
        // compared.
        journal.clear();
        dialog.Dismiss();
        EXPECT_EQ(journal, c.hooks) << c.state;
        // The dialog is hidden within the call but destroyed only by the next frame, so its object
        // can still be read here.
        EXPECT_FALSE(dialog.GetGameObject().ActiveSelf()) << c.state;
        host.Step();
        EXPECT_TRUE(handle.IsDestroyed()) << c.state;
    }
}

TEST_F(DialogBaseTest, TextsAndTheTitleObjectAreSetOnlyWhereTheDialogHasThem) {
    JournalDialog& full = Make(false);
    full.SetTitle("Notice");
    full.SetMessage("Body");
    full.SetTitleActive(false);
    EXPECT_EQ(full.DialogParts().title->GetText(), "Notice");
    EXPECT_EQ(full.DialogParts().message->GetText(), "Body");
    EXPECT_FALSE(full.DialogParts().titleObject->ActiveSelf());
    full.SetTitleActive(true);
    EXPECT_TRUE(full.DialogParts().titleObject->ActiveSelf());

    auto& bare = *Platform::Engine::Templates::Instantiate("Bare", canvasObject)->GetComponent<DialogBase>();
    // A setter for a part the dialog lacks has to pass over it quietly.
    EXPECT_NO_THROW({
        bare.SetTitle("Notice");
        bare.SetMessage("Body");
        bare.SetTitleActive(true);
    });
    bare.Open();
    EXPECT_NO_THROW(host.Step(10));
}

// The option menu opened on the training list lay under the list's panel, built after the frame
// that holds the menu, and the panel took the taps meant for it; the screens' own dialogs lay under
// the parts built after them, which stayed bright over their dims. A dialog lies above every part of
// its screen, wherever it was made; a canvas of a layer above the dialogs' keeps its place over
// them, and a dialog on the overlay keeps the overlay's.
TEST_F(DialogBaseTest, ADialogLiesAboveEveryPartOfTheScreenWhereverItWasMade) {
    const auto make = [](GameObject* parent) -> JournalDialog& {
        return *Platform::Engine::Templates::Instantiate("Journal", parent)->GetComponent<JournalDialog>();
    };
    // Adds a full-size image that takes presses, so it would win the tap wherever it lies on top.
    const auto cover = [](GameObject& parent, const char* name) {
        Layout::TakePresses(
            Layout::AddImage(parent, name, Layout::Place::Fill(), Platform::UI::Color::White()));
    };
    // Gives the path of whatever a press at this point would hit, or an empty string when nothing
    // is there.
    const auto top = [] {
        const GameObject* hit = Platform::Engine::PointerInput::Raycast({960, 540});
        return hit == nullptr ? std::string() : hit->Path();
    };
    GameObject* frame = GameObject::CreateUI("Frame", canvasObject);
    frame->GetRectTransform()->SetSizeDelta(Platform::UI::Canvas::ReferenceSize());
    JournalDialog& menu = make(frame);
    JournalDialog& own = make(canvasObject);
    // Built after both dialogs on the same canvas, so by order of creation alone it would lie over
    // them.
    cover(*canvasObject, "PartBuiltLater");
    GameObject* stage = GameObject::CreateUI("StageCanvas");
    // This canvas has a sorting order of its own, so the dialogs have to rise above it and not
    // just above their siblings.
    stage->AddComponent<Platform::UI::Canvas>().SetSortingOrder(1);
    cover(*stage, "Portrait");
    GameObject* production = GameObject::CreateUI("ProductionCanvas");
    production->AddComponent<Platform::UI::Canvas>().SetSortingOrder(DialogBase::OVER_DIALOG_SORTING_ORDER);
    GameObject* overlay = GameObject::CreateUI("Overlay");
    overlay->AddComponent<Platform::UI::Canvas>().SetSortingOrder(100);
    GameObject* overlayRoot = GameObject::CreateUI("DialogRoot", overlay);
    overlayRoot->GetRectTransform()->SetSizeDelta(Platform::UI::Canvas::ReferenceSize());
    JournalDialog& notice = make(overlayRoot);
    host.Step();

    for (JournalDialog* dialog : {&own, &menu}) {
        dialog->Open();
        host.Step(30);
        // Finding the dialog's path at position 0 is a prefix test: the hit may be the dialog or
        // any object inside it.
        EXPECT_EQ(top().rfind(dialog->GetGameObject().Path(), 0), 0u) << top();
        // Closed before the next one opens, so that only one of the two is up at each check.
        dialog->Close();
        host.Step(30);
    }
    // This dialog stays open for the next check, which needs the production to win over a dialog
    // that is really there.
    own.Open();
    // A production takes the tap that ends it.
    Layout::AddTapArea(*production, "Fanfare", Layout::Place::Fill());
    host.Step(30);
    EXPECT_EQ(top(), "ProductionCanvas/Fanfare")
        << "a production of a layer above the dialogs' keeps its place";
    // Opened while the production's tap area still covers the point, so the overlay has to win
    // over that layer too.
    notice.Open();
    host.Step(30);
    EXPECT_EQ(top().rfind(notice.GetGameObject().Path(), 0), 0u) << top();
    // The dialog on the overlay has no sorting order of its own, which leaves it at its canvas's.
    EXPECT_EQ(notice.GetGameObject().SortingOrder(), std::nullopt);
}

}  // namespace
}  // namespace VRDA::UI::Common
