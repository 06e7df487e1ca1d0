#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace Platform::UI {
class Button;
class InputField;
class Text;
}  // namespace Platform::UI
namespace VRDA::Infrastructure::Data::Transfer {
class UserData;
}

namespace VRDA::UI::Scene::Common::Dialog::AccountCooperation {

// The player-ID row's dialog in its two modes: in the game it shows the player's ID, which can be
// copied, and registers a take-over password for it; on the title of a new device it takes the
// typed ID and password, looks the account up for the data-linking dialog's confirmation and,
// once confirmed, takes it over. Neither value is checked here: the server answers. The password
// is never logged.
class PlayerIdCooperationDialog : public DoubleButtonDialog {
public:
    using TakeOverCheckCallback =
        std::function<void(std::shared_ptr<const Infrastructure::Data::Transfer::UserData>)>;
    using SuccessCallback = std::function<void(const std::string& message)>;

    struct Parts {
        // The ID shown; in take-over the entry field's text, read as the typed ID.
        Platform::UI::Text* playerIdText = nullptr;
        Platform::UI::InputField* playerIdInputText = nullptr;
        Platform::UI::Text* passwordPlaceholderText = nullptr;
        Platform::UI::InputField* inputPasswordText = nullptr;
        Platform::UI::Button* copyButton = nullptr;
    };

    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Sets up the mode and opens the dialog.
    void Initialize(bool isTakeOver, const std::string& playerId);
    void RegisterOpenSuccessDialogCallback(SuccessCallback callback) {
        m_SuccessCallBack = std::move(callback);
    }
    void RegisterTakeOverCheckCallBack(TakeOverCheckCallback callback) {
        m_takeOverCheckCallBack = std::move(callback);
    }

    void OnClickCopyPlayerId();
    Platform::Engine::OwnedTask<void> PlayerIdCooperationAPICall();
    Platform::Engine::OwnedTask<void> CheckTakeOver();
    Platform::Engine::OwnedTask<void> TakeOverData();
    Platform::Engine::OwnedTask<void> EntryPassword();

    bool IsTakeOver() const noexcept { return m_isTakeOver; }

    // Where the take-over template moves its right button.
    static constexpr float TAKE_OVER_RIGHT_BUTTON_X = 233;

private:
    std::string TypedPlayerId() const;
    std::string TypedPassword() const;

    Parts m_parts;
    bool m_isTakeOver = false;
    TakeOverCheckCallback m_takeOverCheckCallBack;
    SuccessCallback m_SuccessCallBack;
};

}  // namespace VRDA::UI::Scene::Common::Dialog::AccountCooperation
