#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/transfer/TransferInfoData.h"
#include "platform/async/Task.h"
#include "platform/engine/Object.h"
#include "platform/engine/OwnedTask.h"
#include "platform/ui/Color.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Dialog::AccountCooperation {

class PlayerIdCooperationDialog;
class TakeOverDialog;

// Where a player backs the account up and where a new device takes one over, in three rows (the
// two external services and the player ID). Linking mode, from the menu: a service row links or
// unlinks, the player-ID row sets the take-over password. Take-over mode, from the title before
// login: a service row takes over the account linked to the external account signed in with, the
// player-ID row the account of a player ID and password. Every confirmation and message is a child
// of this dialog.
class AccountCooperationDialog : public SingleButtonDialog {
public:
    using TransferInfoData = Infrastructure::Data::Transfer::TransferInfoData;
    using TransferType = TransferInfoData::TransferType;

    struct RowParts {
        Platform::UI::Image* image = nullptr;
        Platform::UI::Text* titleText = nullptr;
        Platform::UI::Text* buttonText = nullptr;
        Platform::UI::Text* descriptionText = nullptr;
    };
    struct Parts {
        RowParts twitter{};
        RowParts line{};
        Platform::UI::Text* playerIdTitleText = nullptr;
        Platform::UI::Text* playerIdButtonText = nullptr;
        Platform::UI::Text* playerIdDescriptionText = nullptr;
        Platform::UI::Text* descriptionText = nullptr;
        Platform::UI::Text* waringMessage = nullptr;
        Platform::UI::Image* bgImage = nullptr;
        std::string dataCooperationCancelTemplate{};
        std::string playerIdEntryDialogTemplate{};
        std::string playerIdTakeOverDialogTemplate{};
        std::string takeOverDialogTemplate{};
        std::string singleButtonDialogTemplate{};
        std::shared_ptr<Platform::Assets::Sprite> buttonOff{};
        std::shared_ptr<Platform::Assets::Sprite> buttonOn{};
    };

    // The rows' texts by state: 0 take-over, 1 linked, 2 not linked (the player-ID row has 0 and 1).
    struct RowTexts {
        const char* title;
        const char* button;
        const char* message;
    };
    static const std::array<RowTexts, 3> TWITTER_TEXTS;
    static const std::array<RowTexts, 3> LINE_TEXTS;
    static const std::array<RowTexts, 2> PASSWORD_TEXTS;

    AccountCooperationDialog();

    // Called each time an account has been taken over to this device, before its message shows.
    using TakeOverCallback = std::function<void()>;
    void RegisterTakeOverCallback(TakeOverCallback callback) { m_takeOverCallback = std::move(callback); }

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Fills and opens the dialog; ends once it is open, or discarded after a failed link-state
    // fetch.
    Platform::Engine::OwnedTask<void> Initialize(bool isTakeOver);
    void UpdataText(std::shared_ptr<const TransferInfoData> transferInfoData, bool isTakeOver);

    void OnClickTwitterButton();
    void OnClickLINEButton();
    void OnClickUserIdButton();

    Platform::Engine::OwnedTask<void> CallExternalServiceDataTransfer(TransferType type);
    Platform::Engine::OwnedTask<void> CallRegister(TransferType type);
    Platform::Engine::OwnedTask<void> CallTakeOver(TransferType type);
    void CallUnRegister(TransferType type);

    TakeOverDialog& CreateDataCheckDialog();
    void CreateSingleButtonDialog(const std::string& message, const std::string& buttonName,
                                  std::function<void()> closeAction);

    bool IsTakeOver() const noexcept { return m_isTakeOver; }
    const std::shared_ptr<const TransferInfoData>& GetTransferInfoData() const noexcept {
        return m_transferInfoData;
    }
    // A service the map has no entry for reads as not linked.
    bool IsRegistered(TransferType type) const;

private:
    // The register step, with the confirmation to close after it whatever the outcome.
    Platform::Engine::OwnedTask<void> Register(TransferType type,
                                               Platform::Engine::WeakRef<TakeOverDialog> confirm);
    Platform::Engine::OwnedTask<void> UnRegister(TransferType type);
    Platform::Engine::OwnedTask<void> Transfer(TransferType type,
                                               Platform::Engine::WeakRef<TakeOverDialog> confirm);
    void ApplyRow(const RowParts& row, const RowTexts& texts, std::int32_t state);

    void TakenOver() const;

    Parts m_parts;
    TakeOverCallback m_takeOverCallback;
    std::shared_ptr<const TransferInfoData> m_transferInfoData;
    bool m_isTakeOver = false;
    Platform::UI::Color32 m_buttonFont;
};

}  // namespace VRDA::UI::Scene::Common::Dialog::AccountCooperation
