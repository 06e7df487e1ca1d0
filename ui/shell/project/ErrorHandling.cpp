/*
 * Answers a failed reply with the reaction its handling type calls for: a dialog, a scene change
 * or both. ProcError picks the reaction, the Proc methods prepare the texts, and ShowAndWait opens
 * the dialog and suspends until the button's callback has marked a shared Completion as finished.
 * The fatal, purchase and version reactions change scene after that wait, the maintenance one from
 * within its button callback, and a forced re-login outside the start-up screens and the title
 * with no dialog at all. The scene root and the dialog manager must exist when a dialog is due, or
 * the helpers throw.
 */
#include "ui/shell/project/ErrorHandling.h"

#include <chrono>
#include <memory>
#include <utility>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/api/IWebApi.h"
#include "infrastructure/response/ErrorHandler.h"
#include "platform/core/Exceptions.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/Object.h"
#include "ui/api/GameApiManager.h"
#include "ui/shell/cache/LoginBonusCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/SceneConstant.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Project {

namespace {

using Defines::SceneConstant;
using Domain::System::Handling::Type;
using Platform::Engine::WeakRef;
using Scene::Common::Dialog::SingleButtonDialog;

// One shown dialog and the flag its button sets.
struct Completion {
    // Weak, because the dialog destroys itself after closing and can also go with its scene. The
    // dialog's own callback holds the completion, which must not own the dialog in turn.
    WeakRef<SingleButtonDialog> dialog;
    bool finished = false;
};

SceneRoot& Root() {
    SceneRoot* root = SceneRoot::I();
    if (root == nullptr) {
        throw Platform::InvalidOperationException("the error policy needs the scene root");
    }
    return *root;
}

DialogManager& Dialogs() {
    DialogManager* dialogs = Root().Dialog();
    if (dialogs == nullptr) {
        throw Platform::InvalidOperationException("the error policy needs the dialog manager");
    }
    return *dialogs;
}

bool IsScene(SceneConstant::Type type) {
    return Root().CurrentSceneName() == SceneConstant::ToName(type);
}

// The start-up screens and the title, from which no failure moves back to the title.
bool IsBeforeTitle() {
    return IsScene(SceneConstant::Type::Splash) || IsScene(SceneConstant::Type::Caution) ||
           IsScene(SceneConstant::Type::Title);
}

// Also called when the dialog may already have gone, as after a scene change; then only the flag
// is set.
void Finish(Completion& completion) {
    completion.finished = true;
    if (SingleButtonDialog* dialog = completion.dialog.Get()) {
        dialog->Close();
    }
}

Platform::Task<void> FinishAndClose(std::shared_ptr<Completion> completion) {
    Finish(*completion);
    co_return;
}

// The dialog stays open while the store address is fetched. A failed lookup opens nothing yet
// still finishes, so the player is not left with a dialog that does not close.
Platform::Task<void> OpenStoreAndClose(std::shared_ptr<Completion> completion) {
    Platform::Task<Infrastructure::Response::Response<std::string>> address =
        Root().Api()->WebApi().GetGooglePlayStoreHasAppPageURL();
    const auto response = co_await address;
    if (response.IsSuccess()) {
        Platform::Device::UrlOpener::OpenURL(response.Data());
    }
    Finish(*completion);
}

// Changes the scene first and finishes afterwards, so a dialog that outlasts the change keeps
// ShowAndWait waiting until the move is over. The outcome of the change is not looked at: the
// dialog closes either way.
Platform::Task<void> MoveToTitleAndClose(std::shared_ptr<Completion> completion) {
    if (!IsBeforeTitle()) {
        Platform::Task<bool> change = Root().ChangeScene(SceneConstant::ToName(SceneConstant::Type::Title));
        co_await change;
    }
    Finish(*completion);
}

using Callback = Platform::Task<void> (*)(std::shared_ptr<Completion>);

// Shows the dialog and waits until its button has been handled. A dialog removed without its
// button (its scene torn down) ends the wait as well, so the caller is never left waiting.
Platform::Task<void> ShowAndWait(SingleButtonDialog* dialog, Callback onClick) {
    // One check for both ways of making a dialog: ShowError and ProcMaintenance skip the texts on
    // null and leave the throw to this line.
    if (dialog == nullptr) {
        throw Platform::InvalidOperationException("the error dialog could not be made");
    }
    auto completion = std::make_shared<Completion>();
    completion->dialog = dialog;
    dialog->RegisterClickButtonCallback([completion, onClick] { return onClick(completion); });
    // The call that failed is over: its loading ring would go on turning under the answer. The
    // touch mask stays with whoever set it.
    Root().SetActiveLoadingAnime(false);
    dialog->Open();
    Platform::Engine::FrameWait wait = Platform::Engine::WaitUntil(
        [completion] { return completion->finished || completion->dialog.IsDestroyed(); });
    co_await wait;
}

Platform::Task<void> ShowError(std::string title, std::string message, std::string button, Callback onClick) {
    SingleButtonDialog* dialog = Dialogs().CreateSingleButtonErrorDialog();
    if (dialog != nullptr) {
        // Hides the title instead of showing a blank one; the callers that pass {} for the title
        // rely on it.
        if (title.empty()) {
            dialog->SetTitleActive(false);
        } else {
            dialog->SetTitle(title);
        }
        dialog->SetMessage(message);
        dialog->SetButtonText(button);
    }
    Platform::Task<void> shown = ShowAndWait(dialog, onClick);
    co_await shown;
}

Platform::Task<void> MoveCovered(SceneConstant::Type type) {
    Platform::Task<void> cover = ErrorHandling::CloseTransition();
    co_await cover;
    Platform::Task<bool> change = Root().ChangeScene(SceneConstant::ToName(type));
    co_await change;
}

}  // namespace

// With code 42 and the text Busy the result is エラーコード[42], a blank line and then Busy.
std::string ErrorHandling::CreateErrorMessage(std::int32_t errorCode, const std::string& message) {
    return "エラーコード[" + std::to_string(errorCode) + "]\n\n" + message;
}

// Returns false on each path, for success, unknown types and handled errors alike, so a caller
// that repeats on true stops here. By then the reaction, scene change included, is over.
Platform::Task<bool> ErrorHandling::ProcError(Infrastructure::Response::ResponseSimple response) {
    if (response.IsSuccess()) {
        co_return false;
    }
    const std::int32_t code = response.ErrorCode();
    std::string message = response.ErrorMessage().value_or(std::string());
    switch (response.ErrorHandlingType()) {
        case Type::Fatal: {
            Platform::Task<void> reaction = ProcFatalError(code, std::move(message));
            co_await reaction;
            break;
        }
        case Type::Retry: {
            Platform::Task<void> reaction = ProcRetryError(code, std::move(message));
            co_await reaction;
            // This type leaves the player on the same scene, so touch that was masked for the
            // request has to be given back here; ShowAndWait leaves the mask alone.
            Root().SetActiveLoadingAnime(false);
            Root().SetEnableTouch(true);
            break;
        }
        case Type::CancelPurchase: {
            Platform::Task<void> reaction = ProcCancelPurchase(code, std::move(message));
            co_await reaction;
            break;
        }
        case Type::DeprecatedApplicationVersion: {
            Platform::Task<void> reaction = ProcDeprecatedApplicationVersion(std::move(message));
            co_await reaction;
            break;
        }
        case Type::ForceRelogin: {
            Platform::Task<void> reaction = ProcForceRelogin(code);
            co_await reaction;
            break;
        }
        case Type::Maintenance: {
            Platform::Task<void> reaction = ProcMaintenance(std::move(message));
            co_await reaction;
            break;
        }
        default:
            // A type this client does not know: nothing is shown and nothing moves.
            break;
    }
    co_return false;
}

Platform::Task<void> ErrorHandling::ProcFatalError(std::int32_t errorCode, std::string message) {
    // Before the title no move follows the dialog, so the handler's stock text for unknown codes
    // is swapped for the staying one. Any other message is shown as it came.
    if (IsBeforeTitle() && message == Infrastructure::ErrorHandler::UNKNOWN_CODE_MESSAGE) {
        message = UNKNOWN_CODE_MESSAGE_STAYING;
    }
    Platform::Task<void> shown =
        ShowError({}, CreateErrorMessage(errorCode, message), OK_BUTTON_TEXT, &FinishAndClose);
    co_await shown;
    // Asked again after the wait, since the scene may have changed while the dialog was open.
    if (!IsBeforeTitle()) {
        Platform::Task<void> move = MoveCovered(SceneConstant::Type::Title);
        co_await move;
    }
}

Platform::Task<void> ErrorHandling::ProcRetryError(std::int32_t errorCode, std::string message) {
    Platform::Task<void> shown =
        ShowError({}, CreateErrorMessage(errorCode, message), OK_BUTTON_TEXT, &FinishAndClose);
    co_await shown;
}

Platform::Task<void> ErrorHandling::ProcCancelPurchase(std::int32_t errorCode, std::string message) {
    Platform::Task<void> shown =
        ShowError({}, CreateErrorMessage(errorCode, message), OK_BUTTON_TEXT, &FinishAndClose);
    co_await shown;
    if (!IsScene(SceneConstant::Type::Shop)) {
        Platform::Task<void> move = MoveCovered(SceneConstant::Type::Shop);
        co_await move;
    }
}

// Shows the message without an error code. Pressing the button opens the store before the dialog
// closes, and the move to the title comes after that.
Platform::Task<void> ErrorHandling::ProcDeprecatedApplicationVersion(std::string message) {
    Platform::Task<void> shown =
        ShowError(UPDATE_TITLE, std::move(message), UPDATE_BUTTON_TEXT, &OpenStoreAndClose);
    co_await shown;
    if (!IsBeforeTitle()) {
        Platform::Task<void> move = MoveCovered(SceneConstant::Type::Title);
        co_await move;
    }
}

// Has three outcomes: on the title with the one code tested below, a dialog and no move; otherwise
// on the title or a start-up screen, nothing at all; on any other scene, a direct change to the
// login bonus screen.
Platform::Task<void> ErrorHandling::ProcForceRelogin(std::int32_t errorCode) {
    if (IsScene(SceneConstant::Type::Title) &&
        errorCode == Domain::System::Handling::ErrorCode::E11000011.Value()) {
        // The title's own login was refused: a re-login would be refused the same way, and a
        // silent title leaves the player tapping it for ever.
        Platform::Task<void> shown = ShowError({}, CreateErrorMessage(errorCode, LOGIN_REFUSED_MESSAGE),
                                               OK_BUTTON_TEXT, &FinishAndClose);
        co_await shown;
        co_return;
    }
    if (IsBeforeTitle())
        co_return;
    // The login bonus screen bounds the entries this policy makes, not the ones a player asks for.
    AppData* app = Root().App();
    // Marked before the change, so the mark is in place when the screen loads.
    if (app != nullptr)
        app->LoginBonusCache().MarkForcedRelogin();
    Platform::Task<bool> change = Root().ChangeScene(SceneConstant::ToName(SceneConstant::Type::LoginBonus));
    const bool changed = co_await change;
    // A change that did not happen must not leave the mark behind for a later visit the player
    // chooses.
    if (!changed && app != nullptr)
        app->LoginBonusCache().TakeForcedRelogin();
}

Platform::Task<void> ErrorHandling::ProcMaintenance(std::string message) {
    SingleButtonDialog* dialog = Dialogs().CreateSingleButtonMaintenanceDialog();
    if (dialog != nullptr) {
        dialog->SetTitle(MAINTENANCE_TITLE);
        dialog->SetMessage(message);
        dialog->SetButtonText(MAINTENANCE_BUTTON_TEXT);
    }
    // No move follows this wait, because MoveToTitleAndClose makes it inside the button's
    // callback.
    Platform::Task<void> shown = ShowAndWait(dialog, &MoveToTitleAndClose);
    co_await shown;
}

// A transition that is already active is not closed a second time; the caller waits a fixed 1000
// milliseconds instead.
Platform::Task<void> ErrorHandling::CloseTransition() {
    if (Root().IsActiveTransition()) {
        Platform::Task<void> wait = Platform::Engine::Delay(std::chrono::milliseconds(1000));
        co_await wait;
    } else {
        Platform::Task<void> cover = Root().CloseTransition();
        co_await cover;
    }
}

}  // namespace VRDA::UI::Project
