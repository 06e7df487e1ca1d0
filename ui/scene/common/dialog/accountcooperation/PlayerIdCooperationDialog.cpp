/*
 * Runs one dialog through two flows, chosen by the flag given to Initialize. Setting a password is
 * one step: the right button sends it, and a success hands a message to the success callback.
 * Taking over is two: the right button looks the account up and hands it to the check callback,
 * and TakeOverData, a separate call, does the transfer. Each request holds the busy state from
 * before it is sent until its answer is in. Nothing here closes the dialog after an answer; of the
 * buttons, the left one does that.
 */
#include "ui/scene/common/dialog/accountcooperation/PlayerIdCooperationDialog.h"

#include "infrastructure/api/ITransferApi.h"
#include "infrastructure/data/transfer/UserData.h"
#include "platform/device/Clipboard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/dialog/ChildDialogs.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Common::Dialog::AccountCooperation {

namespace {

using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using Platform::Engine::OwnedTask;

Infrastructure::Api::ITransferApi& Transfer() {
    return MenuRoot().Api()->TransferApi();
}

}  // namespace

// The right button has the same handler in both modes, and the branch between password and look-up
// is taken at the press, from m_isTakeOver. The flag therefore has to be set before Open lets the
// player press.
void PlayerIdCooperationDialog::Initialize(bool isTakeOver, const std::string& playerId) {
    const auto close = [this] {
        Close();
        return Platform::Tasks::CompletedTask();
    };
    if (isTakeOver) {
        if (m_parts.passwordPlaceholderText) {
            m_parts.passwordPlaceholderText->SetText({});
        }
        SetLeftButtonText("いいえ");
        RegisterClickLeftButtonCallback(close);
        SetRightButtonText("決定");
        RegisterClickRightButtonCallback([this] { return PlayerIdCooperationAPICall(); });
        if (Platform::UI::Button* right = GetButtonParts().rightButton) {
            Platform::Engine::Transform& transform = right->GetGameObject().GetTransform();
            const Platform::Engine::Vector3 at = transform.LocalPosition();
            // Only x moves sideways to the template's place; y is read back first so that the row
            // height stays, and z becomes 1.
            transform.SetLocalPosition({TAKE_OVER_RIGHT_BUTTON_X, at.y, 1});
        }
    } else {
        if (m_parts.playerIdInputText) {
            m_parts.playerIdInputText->GetGameObject().SetActive(false);
        }
        if (m_parts.playerIdText) {
            m_parts.playerIdText->SetText(playerId);
        }
        SetLeftButtonText("閉じる");
        RegisterClickLeftButtonCallback(close);
        SetRightButtonText("登録");
        RegisterClickRightButtonCallback([this] { return PlayerIdCooperationAPICall(); });
    }
    if (m_parts.copyButton) {
        // Listeners add up, so the old ones go first: after a second Initialize one tap still
        // copies once.
        m_parts.copyButton->OnClick().RemoveAllListeners();
        m_parts.copyButton->OnClick().AddListener([this] { OnClickCopyPlayerId(); });
    }
    SetEnableAutoDestroy(true);
    m_isTakeOver = isTakeOver;
    Open();
}

void PlayerIdCooperationDialog::OnClickCopyPlayerId() {
    PlayTapSound();
    Platform::Device::Clipboard::SetText(m_parts.playerIdText ? m_parts.playerIdText->GetText()
                                                              : std::string());
}

std::string PlayerIdCooperationDialog::TypedPlayerId() const {
    // The entry field counts only in take-over mode. In the other mode, or when there is no entry
    // field, the ID comes from the shown text, and without that it is empty.
    if (m_isTakeOver && m_parts.playerIdInputText) {
        return m_parts.playerIdInputText->GetText();
    }
    return m_parts.playerIdText ? m_parts.playerIdText->GetText() : std::string();
}

std::string PlayerIdCooperationDialog::TypedPassword() const {
    return m_parts.inputPasswordText ? m_parts.inputPasswordText->GetText() : std::string();
}

OwnedTask<void> PlayerIdCooperationDialog::PlayerIdCooperationAPICall() {
    Platform::Task<void> calling = m_isTakeOver ? CheckTakeOver() : EntryPassword();
    co_await calling;
}

OwnedTask<void> PlayerIdCooperationDialog::EntryPassword() {
    SetBusy(true);
    // Exactly as typed, an empty password too: whether it is accepted is the server's answer.
    Platform::Task<ResponseSimple> registering = Transfer().RegisterPassword(TypedPassword());
    const ResponseSimple registered = co_await registering;
    SetBusy(false);
    // A failure keeps the dialog open with its input.
    if (registered.IsSuccess() && m_SuccessCallBack) {
        // The local copy keeps the running function whole even if the callback registers another
        // one or brings this dialog down.
        const SuccessCallback callback = m_SuccessCallBack;
        callback("パスワード設定しました");
    }
}

OwnedTask<void> PlayerIdCooperationDialog::CheckTakeOver() {
    SetBusy(true);
    Platform::Task<Response<std::shared_ptr<const Infrastructure::Data::Transfer::UserData>>> looking =
        Transfer().GetUserDataByPlayerID(TypedPlayerId(), TypedPassword());
    const auto found = co_await looking;
    SetBusy(false);
    // A success without a record is dropped like a failure, so the check callback is never handed
    // null.
    if (found.IsSuccess() && found.Data() && m_takeOverCheckCallBack) {
        const TakeOverCheckCallback callback = m_takeOverCheckCallBack;
        callback(found.Data());
    }
}

// Reads both fields anew, as CheckTakeOver keeps neither value: they must still hold what was
// looked up when this is called.
OwnedTask<void> PlayerIdCooperationDialog::TakeOverData() {
    SetBusy(true);
    Platform::Task<ResponseSimple> taking = Transfer().Transfer(TypedPlayerId(), TypedPassword());
    const ResponseSimple taken = co_await taking;
    SetBusy(false);
    if (taken.IsSuccess() && m_SuccessCallBack) {
        const SuccessCallback callback = m_SuccessCallBack;
        callback("データの引き継ぎが完了しました");
    }
}

}  // namespace VRDA::UI::Scene::Common::Dialog::AccountCooperation
