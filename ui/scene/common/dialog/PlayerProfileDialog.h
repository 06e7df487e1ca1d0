#pragma once

#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/common/FrameDialogs.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::UI {
class Image;
class InputField;
class Slider;
class Text;
}  // namespace Platform::UI
namespace VRDA::Infrastructure::Data::User {
class ProfileData;
}

namespace VRDA::UI::Scene::Common::Dialog {

// The player's account at a glance (leader card, user ID, rank and the experience still needed,
// registration date, login days, birthday) with the renames of the player name and the heroine's
// family and given names. An unregistered birthday is entered once through the birthday dialog;
// afterwards its button only shows or hides the date. Made by its caller with auto-destroy, it
// opens itself once the profile has arrived.
class PlayerProfileDialog : public SingleButtonDialog, public IPlayerProfileDialog {
public:
    using ProfileData = Infrastructure::Data::User::ProfileData;

    struct Parts {
        Platform::UI::Image* userCard = nullptr;
        Platform::UI::Text* userIdText = nullptr;
        Platform::UI::InputField* userNameInputText = nullptr;
        Platform::UI::InputField* familyNameInputText = nullptr;
        Platform::UI::InputField* nameInputText = nullptr;
        Platform::UI::Text* rankText = nullptr;
        Platform::UI::Text* birthdayText = nullptr;
        Platform::UI::Text* birthdayDisplayText = nullptr;
        Platform::UI::Text* registrationText = nullptr;
        Platform::UI::Text* totalText = nullptr;
        Platform::UI::Text* nextExpText = nullptr;
        Platform::UI::Slider* nextExpSlider = nullptr;
        Platform::UI::Image* bgImage = nullptr;
        std::string birthdaySettingDialogTemplate{};
        std::string singleButtonDialogTemplate{};
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Fetches the profile and opens the dialog; isOption gives a clear backdrop (the caller
    // already dims the screen), else a half-dark one. A failed fetch opens nothing.
    Platform::Engine::OwnedTask<void> SetUserData(bool isOption) override;
    Platform::Engine::OwnedTask<void> CallPlayerProfileInterface(bool isOption);

    void SetProfile(const ProfileData& profile);
    // Also the birthday dialog's success callback.
    void SetBirthday(const ProfileData& profile);

    void OnClickUserNameChangeButton();
    void OnClickFamilyNameChangeButton();
    void OnClickNameChangeButton();
    Platform::Engine::OwnedTask<void> CallChangeUserNameInterface(std::string name);
    Platform::Engine::OwnedTask<void> CallChangeLastNameInterface(std::string name);
    Platform::Engine::OwnedTask<void> CallChangeFirstNameInterface(std::string name);
    void NameChangeSuccessDialog();

    void OnClickBirthdayButton();
    // The fields' validator: half of a UTF-16 surrogate pair is refused (0), anything else kept.
    static char16_t InputChack(const std::string& text, int index, char16_t addChar);
    void OnClickCloseButton();

    bool IsSetBirthday() const noexcept { return m_isSetBirthday; }
    bool IsBirthdayDraw() const noexcept { return m_isBirthdayDraw; }

protected:
    // The touch mask stays up from the profile's arrival to the end of the opening.
    void OnFinishOpen() override;

private:
    enum class Rename { UserName, LastName, FirstName };
    Platform::Engine::OwnedTask<void> CallRename(Rename rename, std::string name);
    void SetExperience(const ProfileData& profile);

    Parts m_parts;
    std::string m_birthday;
    bool m_isSetBirthday = false;
    bool m_isInterface = false;
    bool m_isBirthdayDraw = false;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
