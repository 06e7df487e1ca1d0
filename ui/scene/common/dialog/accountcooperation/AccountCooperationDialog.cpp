/*
 * Runs two modes in one dialog, linking and data take-over, with m_isTakeOver deciding the texts
 * and where each button leads. Initialize sets the mode and link data through UpdataText before
 * opening. A tap on a service row then queries the server or asks for confirmation, and a
 * successful change ends in a message dialog. Replies to linking and unlinking go through
 * UpdataText again, so the rows follow the server. Callbacks hold the dialogs by WeakRef, because
 * any of them may be gone by the time a button is pressed or a reply arrives.
 */
#include "ui/scene/common/dialog/accountcooperation/AccountCooperationDialog.h"

#include "infrastructure/api/ITransferApi.h"
#include "infrastructure/data/transfer/SimpleUserData.h"
#include "infrastructure/data/transfer/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/dialog/ChildDialogs.h"
#include "ui/scene/common/dialog/accountcooperation/PlayerIdCooperationDialog.h"
#include "ui/scene/common/dialog/accountcooperation/TakeOverDialog.h"
#include "ui/shell/defines/GameConfig.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Common::Dialog::AccountCooperation {

namespace {

using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using Platform::Engine::OwnedTask;
using Platform::Engine::WeakRef;
using LinkResponse = Response<std::shared_ptr<const Infrastructure::Data::Transfer::TransferInfoData>>;

// Needs the API manager to be in place already, as its pointer is used directly.
Infrastructure::Api::ITransferApi& TransferApi() {
    return MenuRoot().Api()->TransferApi();
}

void SetText(Platform::UI::Text* text, const char* value) {
    if (text) {
        text->SetText(value);
    }
}

template <class D>
Platform::Task<void> CloseLater(WeakRef<D> dialog) {
    // The reference is resolved at the moment of the click, so a dialog that is already gone is
    // simply skipped. The finished task is there because button callbacks must return one.
    if (auto* open = dialog.Get()) {
        open->Close();
    }
    return Platform::Tasks::CompletedTask();
}

// A plain task: the confirmation closes after the take-over whatever became of the dialogs.
Platform::Task<void> TakeOverThenClose(WeakRef<PlayerIdCooperationDialog> entry,
                                       WeakRef<TakeOverDialog> confirm) {
    if (auto* dialog = entry.Get()) {
        Platform::Task<void> taking = dialog->TakeOverData();
        co_await taking;
    }
    // Resolved only after the take-over has been awaited, since the confirmation may disappear
    // during the wait.
    if (auto* open = confirm.Get()) {
        open->Close();
    }
}

}  // namespace

// The index is the state worked out in UpdataText: 0 take-over, 1 linked, 2 not linked. Each entry
// holds title, button label and description, and LINE_TEXTS must keep the same order.
const std::array<AccountCooperationDialog::RowTexts, 3> AccountCooperationDialog::TWITTER_TEXTS{{
    {"Twitterを使ったデータ引き継ぎ", "Twitterを使う", "連携済みのTwitterからデータを引き継ぎます"},
    {"Twitter連携解除", "Twitter連携解除", "Twitterとのバックアップ連携を解除します"},
    {"Twitter連携", "Twitter連携", "Twitter連携でプレイデータのバックアップを行います"},
}};
const std::array<AccountCooperationDialog::RowTexts, 3> AccountCooperationDialog::LINE_TEXTS{{
    {"LINEを使ってデータ引き継ぎ", "LINEを使う", "連携済みのLINEからデータを引き継ぎます"},
    {"LINE連携解除", "LINE連携解除", "LINEとのバックアップ連携を解除します"},
    {"LINE連携", "LINE連携", "LINE連携でプレイデータのバックアップを行います"},
}};
// Only two entries, because this row has no linked state: 0 is take-over and 1 is setting the
// password.
const std::array<AccountCooperationDialog::RowTexts, 2> AccountCooperationDialog::PASSWORD_TEXTS{{
    {"プレイヤーIDを使ってデータ引き継ぎ", "プレイヤーIDを使う",
     "引き継ぎ前の端末のプレイヤーIDとパスワードを入力しデータ引き継ぎます"},
    {"パスワード設定", "パスワード設定", "プレイヤーIDとパスワードでバックアップを行います"},
}};

// ApplyRow uses this colour for the service button labels in take-over mode; the linked and
// unlinked states take theirs from GameConfig.
AccountCooperationDialog::AccountCooperationDialog() : m_buttonFont(25, 25, 94, 255) {}

OwnedTask<void> AccountCooperationDialog::Initialize(bool isTakeOver) {
    // Take-over rows do not depend on existing links, so this mode skips the request and passes no
    // link data.
    if (isTakeOver) {
        UpdataText(nullptr, true);
    } else {
        MenuRoot().SetActiveLoadingAnime(true);
        Platform::Task<LinkResponse> fetching = TransferApi().GetTransferInfoData();
        const LinkResponse links = co_await fetching;
        // Taken down before the result is checked, so that a failed fetch does not leave the
        // loading animation running.
        MenuRoot().SetActiveLoadingAnime(false);
        if (!links.IsSuccess()) {
            // The error has been shown; no linking dialog is.
            Platform::Engine::Destroy(&GetGameObject());
            // Leaves at once, since the dialog has just been given up for destruction and must not
            // be filled or opened.
            co_return;
        }
        UpdataText(links.Data(), false);
    }
    if (m_parts.waringMessage) {
        m_parts.waringMessage->SetText(isTakeOver ? "データ連携やプレイヤーIDの確認、パスワードの設定はゲーム"
                                                    "内の「その他」ボ\nタン内のデータ連携から行えます。"
                                                  : "引き継ぎの実行はタイトル画面のメニューから行えます。");
    }
    SetEnableAutoDestroy(true);
    SetTitle(isTakeOver ? "データ引き継ぎ" : "データ連携");
    SetButtonText("閉じる");
    RegisterClickButtonCallback([this] {
        Close();
        return Platform::Tasks::CompletedTask();
    });
    Open();
}

bool AccountCooperationDialog::IsRegistered(TransferType type) const {
    // A map without the service's entry reads as not linked; nothing is added to it.
    if (!m_transferInfoData) {
        // This is also the answer for every service in take-over mode, where no link data is kept.
        return false;
    }
    const bool* linked = m_transferInfoData->IsRegisterdMap().Find(type);
    return linked != nullptr && *linked;
}

// The one place where the mode and the link data change, which keeps both in step with the texts
// on screen. Link data may be null; outside take-over mode each service then shows as not linked.
void AccountCooperationDialog::UpdataText(std::shared_ptr<const TransferInfoData> transferInfoData,
                                          bool isTakeOver) {
    m_transferInfoData = std::move(transferInfoData);
    m_isTakeOver = isTakeOver;
    // One number picks the texts here and the sprite and label colour in ApplyRow. With Twitter
    // linked and LINE absent from the map, the rows use TWITTER_TEXTS[1] and LINE_TEXTS[2]; in
    // take-over mode both use entry 0.
    const auto stateOf = [this, isTakeOver](TransferType type) -> std::int32_t {
        return isTakeOver ? 0 : IsRegistered(type) ? 1 : 2;
    };
    const std::int32_t twitter = stateOf(TransferType::Twitter);
    const std::int32_t line = stateOf(TransferType::Line);
    ApplyRow(m_parts.twitter, TWITTER_TEXTS[static_cast<std::size_t>(twitter)], twitter);
    ApplyRow(m_parts.line, LINE_TEXTS[static_cast<std::size_t>(line)], line);
    const RowTexts& password = PASSWORD_TEXTS[isTakeOver ? 0 : 1];
    SetText(m_parts.playerIdTitleText, password.title);
    SetText(m_parts.playerIdButtonText, password.button);
    SetText(m_parts.playerIdDescriptionText, password.message);
    if (m_parts.bgImage) {
        // Alpha 0 makes the background image fully transparent.
        m_parts.bgImage->SetColor(Platform::UI::Color(1, 1, 1, 0));
    }
}

void AccountCooperationDialog::ApplyRow(const RowParts& row, const RowTexts& texts, std::int32_t state) {
    SetText(row.titleText, texts.title);
    SetText(row.buttonText, texts.button);
    SetText(row.descriptionText, texts.message);
    if (row.image) {
        // States 0 and 2 share the off picture; the label colour below is what tells them apart.
        row.image->SetSprite(state == 1 ? m_parts.buttonOn : m_parts.buttonOff);
    }
    if (row.buttonText) {
        const Platform::UI::Color32 colour = state == 1   ? Defines::GameConfig::BUTTON_ON_FONT_COLOR
                                             : state == 2 ? Defines::GameConfig::BUTTON_OFF_FONT_COLOR
                                                          : m_buttonFont;
        row.buttonText->SetColor(colour.ToColor());
    }
}

void AccountCooperationDialog::OnClickTwitterButton() {
    CallExternalServiceDataTransfer(TransferType::Twitter);
}

void AccountCooperationDialog::OnClickLINEButton() {
    CallExternalServiceDataTransfer(TransferType::Line);
}

OwnedTask<void> AccountCooperationDialog::CallExternalServiceDataTransfer(TransferType type) {
    PlayTapSound();
    // The mode must be tested first: in take-over mode IsRegistered is false for each service, so
    // a tap would otherwise start linking.
    if (m_isTakeOver) {
        Platform::Task<void> taking = CallTakeOver(type);
        co_await taking;
        co_return;
    }
    if (IsRegistered(type)) {
        // Nothing to await here, as this only opens the confirmation; the unlink request starts
        // from its right button.
        CallUnRegister(type);
        co_return;
    }
    Platform::Task<void> linking = CallRegister(type);
    co_await linking;
}

// Linking takes two steps: ask which game account the external account belongs to, then register
// at once or after the player confirms.
OwnedTask<void> AccountCooperationDialog::CallRegister(TransferType type) {
    SetBusy(true);
    Platform::Task<Response<std::shared_ptr<const Infrastructure::Data::Transfer::SimpleUserData>>> checking =
        TransferApi().CheckUserDataByExternalService(type);
    const auto owner = co_await checking;
    // Cleared before the reply is examined, so each path below, including the early returns,
    // starts from the normal state.
    SetBusy(false);
    if (!owner.IsSuccess()) {
        co_return;
    }
    // A successful reply without data means no game account is tied to the service yet. Register
    // gets an empty reference because there is no confirmation to close.
    if (!owner.Data()) {
        Platform::Task<void> registering = Register(type, {});
        co_await registering;
        co_return;
    }
    // The external account already belongs to another game account: ask before overwriting.
    TakeOverDialog& confirm = CreateDataCheckDialog();
    confirm.InitializeOverWrite(*owner.Data());
    const WeakRef<TakeOverDialog> weakConfirm(&confirm);
    const WeakRef<AccountCooperationDialog> self(this);
    // The captures are copies because this coroutine ends right after Open, long before the player
    // answers. The left button was already wired by CreateDataCheckDialog.
    confirm.RegisterClickRightButtonCallback([self, weakConfirm, type]() -> Platform::Task<void> {
        if (auto* dialog = self.Get()) {
            return dialog->Register(type, weakConfirm);
        }
        return Platform::Tasks::CompletedTask();
    });
    confirm.Open();
}

// Shared by the direct link and the confirmed overwrite; in the direct case confirm is empty and
// the closing step does nothing.
OwnedTask<void> AccountCooperationDialog::Register(TransferType type, WeakRef<TakeOverDialog> confirm) {
    SetBusy(true);
    Platform::Task<LinkResponse> registering = TransferApi().Register(type);
    const LinkResponse registered = co_await registering;
    SetBusy(false);
    // The confirmation closes whether or not the request succeeded; after a failure the rows
    // simply keep their previous state.
    if (auto* open = confirm.Get()) {
        open->Close();
    }
    if (!registered.IsSuccess()) {
        co_return;
    }
    // The reply carries the new link data, so the rows are refreshed without another fetch.
    UpdataText(registered.Data(), m_isTakeOver);
    CreateSingleButtonDialog("データの連携が完了しました", "閉じる", {});
}

void AccountCooperationDialog::CallUnRegister(TransferType type) {
    auto& confirm =
        InstantiateChildDialog<DoubleButtonDialog>(m_parts.dataCooperationCancelTemplate, GetGameObject());
    confirm.SetTitleActive(false);
    confirm.SetEnableAutoDestroy(true);
    const WeakRef<DoubleButtonDialog> weakConfirm(&confirm);
    confirm.SetLeftButtonText("いいえ");
    confirm.RegisterClickLeftButtonCallback([weakConfirm] { return CloseLater(weakConfirm); });
    confirm.SetRightButtonText("はい");
    const WeakRef<AccountCooperationDialog> self(this);
    confirm.RegisterClickRightButtonCallback([self, weakConfirm, type]() -> Platform::Task<void> {
        // Closed before the request is sent, unlike the confirmations of Register and Transfer,
        // which stay up until the reply.
        if (auto* open = weakConfirm.Get()) {
            open->Close();
        }
        if (auto* dialog = self.Get()) {
            return dialog->UnRegister(type);
        }
        return Platform::Tasks::CompletedTask();
    });
    confirm.Open();
}

OwnedTask<void> AccountCooperationDialog::UnRegister(TransferType type) {
    SetBusy(true);
    Platform::Task<LinkResponse> unlinking = TransferApi().Unregister(type);
    const LinkResponse unlinked = co_await unlinking;
    SetBusy(false);
    // On failure the row goes on showing the service as linked, because m_transferInfoData has not
    // been replaced.
    if (!unlinked.IsSuccess()) {
        co_return;
    }
    UpdataText(unlinked.Data(), m_isTakeOver);
    CreateSingleButtonDialog("データの連携を解除しました", "閉じる", {});
}

// Looks up the game account behind the external one and shows it for confirmation; the take-over
// itself happens in Transfer once the right button is pressed.
OwnedTask<void> AccountCooperationDialog::CallTakeOver(TransferType type) {
    SetBusy(true);
    Platform::Task<Response<std::shared_ptr<const Infrastructure::Data::Transfer::UserData>>> looking =
        TransferApi().GetUserDataByExternalService(type);
    const auto account = co_await looking;
    SetBusy(false);
    // A failed lookup and a successful one that finds no account both stop here, with no
    // confirmation opened.
    if (!account.IsSuccess() || !account.Data()) {
        co_return;
    }
    TakeOverDialog& confirm = CreateDataCheckDialog();
    const WeakRef<TakeOverDialog> weakConfirm(&confirm);
    const WeakRef<AccountCooperationDialog> self(this);
    confirm.RegisterClickRightButtonCallback([self, weakConfirm, type]() -> Platform::Task<void> {
        if (auto* dialog = self.Get()) {
            return dialog->Transfer(type, weakConfirm);
        }
        return Platform::Tasks::CompletedTask();
    });
    confirm.Initialize(*account.Data());
    confirm.Open();
}

OwnedTask<void> AccountCooperationDialog::Transfer(TransferType type, WeakRef<TakeOverDialog> confirm) {
    SetBusy(true);
    Platform::Task<ResponseSimple> taking = TransferApi().Transfer(type);
    const ResponseSimple taken = co_await taking;
    SetBusy(false);
    // The confirmation goes away on either outcome, but the callback and the completion message
    // follow only a success.
    if (auto* open = confirm.Get()) {
        open->Close();
    }
    if (taken.IsSuccess()) {
        TakenOver();
        CreateSingleButtonDialog("データの引き継ぎが完了しました", "閉じる", {});
    }
}

void AccountCooperationDialog::TakenOver() const {
    if (m_takeOverCallback) {
        // The call runs on a local copy, so the function object stays alive even if the callback
        // replaces the member or destroys this dialog.
        const TakeOverCallback callback = m_takeOverCallback;
        callback();
    }
}

void AccountCooperationDialog::OnClickUserIdButton() {
    PlayTapSound();
    auto& dialog = InstantiateChildDialog<PlayerIdCooperationDialog>(
        m_isTakeOver ? m_parts.playerIdTakeOverDialogTemplate : m_parts.playerIdEntryDialogTemplate,
        GetGameObject());
    // The player ID is handed over only when linking and only if link data is present; otherwise
    // the entry dialog receives an empty string.
    dialog.Initialize(m_isTakeOver,
                      m_isTakeOver || !m_transferInfoData ? std::string() : m_transferInfoData->PlayerID());
    const WeakRef<PlayerIdCooperationDialog> weakEntry(&dialog);
    const WeakRef<AccountCooperationDialog> self(this);
    dialog.RegisterOpenSuccessDialogCallback([self, weakEntry](const std::string& message) {
        if (auto* owner = self.Get()) {
            // In take-over mode the player-ID dialog succeeds only by taking the account over.
            if (owner->m_isTakeOver) {
                owner->TakenOver();
            }
            // Dismissing the message also closes the player-ID dialog beneath it. That dialog is
            // held weakly, so nothing happens if it has already gone.
            owner->CreateSingleButtonDialog(message, "閉じる", [weakEntry] {
                if (auto* entry = weakEntry.Get()) {
                    entry->Close();
                }
            });
        }
    });
    dialog.RegisterTakeOverCheckCallBack(
        [self, weakEntry](std::shared_ptr<const Infrastructure::Data::Transfer::UserData> account) {
            auto* owner = self.Get();
            // Nothing is confirmed without an account to show, or once this dialog no longer
            // exists.
            if (owner == nullptr || !account) {
                return;
            }
            TakeOverDialog& confirm = owner->CreateDataCheckDialog();
            const WeakRef<TakeOverDialog> weakConfirm(&confirm);
            // On this route the player-ID dialog performs the take-over itself through
            // TakeOverData, so Transfer is not involved. TakenOver is reached through the success
            // callback registered above.
            confirm.RegisterClickRightButtonCallback(
                [weakEntry, weakConfirm] { return TakeOverThenClose(weakEntry, weakConfirm); });
            confirm.Initialize(*account);
            confirm.Open();
        });
}

// Prepares what the confirmations have in common: the left button cancels and the dialog destroys
// itself. Callers still have to fill in the account, wire the right button and call Open.
TakeOverDialog& AccountCooperationDialog::CreateDataCheckDialog() {
    auto& confirm = InstantiateChildDialog<TakeOverDialog>(m_parts.takeOverDialogTemplate, GetGameObject());
    const WeakRef<TakeOverDialog> weakConfirm(&confirm);
    confirm.RegisterClickLeftButtonCallback([weakConfirm] { return CloseLater(weakConfirm); });
    confirm.SetEnableAutoDestroy(true);
    return confirm;
}

void AccountCooperationDialog::CreateSingleButtonDialog(const std::string& message,
                                                        const std::string& buttonName,
                                                        std::function<void()> closeAction) {
    auto& dialog =
        InstantiateChildDialog<SingleButtonDialog>(m_parts.singleButtonDialogTemplate, GetGameObject());
    dialog.SetButtonText(buttonName);
    dialog.SetTitleActive(false);
    dialog.SetEnableAutoDestroy(true);
    dialog.SetMessage(message);
    const WeakRef<SingleButtonDialog> weak(&dialog);
    // The action is moved into the callback, so the parameter must not be used after this point.
    dialog.RegisterClickButtonCallback([weak, closeAction = std::move(closeAction)] {
        // Callers pass {} when there is nothing extra to do, and calling an empty std::function
        // would throw. A given action runs before the message itself closes.
        if (closeAction) {
            closeAction();
        }
        return CloseLater(weak);
    });
    dialog.Open();
}

}  // namespace VRDA::UI::Scene::Common::Dialog::AccountCooperation
