/*
 * Lets the player retry or leave a screen whose opening failed. OpenOnFailure awaits the opening
 * and calls Open only when it answers false. Open clears the way for input, builds the dialog,
 * waits until a button callback fills the shared Answer or the dialog is gone, and then starts the
 * scene change.
 */
#include "ui/scene/common/StalledScreenDialog.h"

#include <memory>

#include "platform/core/Exceptions.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/SceneBase.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Common {

namespace {

using Defines::SceneConstant;
using Dialog::DoubleButtonDialog;
using Platform::Engine::WeakRef;

// Shared by the two button callbacks, the wait condition and Open, and held by shared_ptr so that
// a callback can still use it after Open has ended.
struct Answer {
    bool answered = false;
    StalledScreenDialog::Choice choice = StalledScreenDialog::Choice::None;
};

}  // namespace

std::string StalledScreenDialog::AwayButtonText(SceneConstant::Type away) {
    return away == SceneConstant::Type::Title ? TITLE_BUTTON_TEXT : HOME_BUTTON_TEXT;
}

Platform::Engine::OwnedTask<StalledScreenDialog::Choice> StalledScreenDialog::Open(SceneBase& scene,
                                                                                   SceneConstant::Type self,
                                                                                   SceneConstant::Type away) {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (root == nullptr || root->Dialog() == nullptr)
        throw Platform::InvalidOperationException("the stalled-screen dialog needs the scene root's dialogs");
    // The policy has chosen where the player goes: nothing is left to ask here.
    if (root->IsChangeScene())
        co_return Choice::None;
    // The dialog is the player's only control here: nothing may cover it, the transition the
    // screen came in under neither (it opens only once a screen has started).
    root->SetActiveLoadingAnime(false);
    root->SetEnableTouch(true);
    // The reveal is not awaited, so the dialog is built without waiting for it to finish.
    if (root->IsActiveTransition())
        const Platform::Task<void> reveal = root->OpenTransition();
    DoubleButtonDialog* dialog =
        root->Dialog()->CreateDoubleButtonDialogToOverlay(Project::DialogManager::SizeType::Middle);
    if (dialog == nullptr)
        throw Platform::InvalidOperationException("the stalled-screen dialog could not be made");
    // The dialog can be destroyed during the wait, so the callbacks and the wait go through a weak
    // handle, not the raw pointer.
    const WeakRef<DoubleButtonDialog> handle(dialog);
    const auto answer = std::make_shared<Answer>();
    dialog->SetTitleActive(false);
    dialog->SetMessage(MESSAGE);
    dialog->SetLeftButtonText(AwayButtonText(away));
    dialog->SetRightButtonText(RETRY_BUTTON_TEXT);
    // Builds the callback for one button. The first tap wins: a tap on the other button afterwards
    // finds answered set and changes nothing.
    const auto choose = [answer, handle](Choice choice) {
        return [answer, handle, choice]() {
            if (!answer->answered) {
                answer->answered = true;
                answer->choice = choice;
                if (DoubleButtonDialog* shown = handle.Get())
                    shown->Close();
            }
            return Platform::Tasks::CompletedTask();
        };
    };
    dialog->RegisterClickLeftButtonCallback(choose(Choice::Away));
    dialog->RegisterClickRightButtonCallback(choose(Choice::Retry));
    dialog->Open();
    // Without the second condition, a dialog destroyed unanswered would keep this task waiting
    // forever.
    Platform::Engine::FrameWait wait =
        Platform::Engine::WaitUntil([answer, handle] { return answer->answered || handle.IsDestroyed(); });
    co_await wait;
    // A dialog that went away without a tap starts no scene change.
    if (!answer->answered)
        co_return Choice::None;
    // Runs on by itself: the scene that awaits this goes with the change.
    const Platform::Task<void> change = scene.ChangeScene(answer->choice == Choice::Retry ? self : away);
    co_return answer->choice;
}

Platform::Engine::OwnedTask<bool> StalledScreenDialog::OpenOnFailure(SceneBase& scene,
                                                                     Platform::Task<bool> opening,
                                                                     SceneConstant::Type self,
                                                                     SceneConstant::Type away) {
    if (co_await opening)
        co_return true;
    Platform::Engine::OwnedTask<Choice> ask = Open(scene, self, away);
    co_await ask;
    // False whatever the player chose, because this screen's opening did fail; a retry loads the
    // scene again through ChangeScene and does not resume this one.
    co_return false;
}

}  // namespace VRDA::UI::Scene::Common
