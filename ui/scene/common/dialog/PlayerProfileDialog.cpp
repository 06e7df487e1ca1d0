/*
 * Fetches the player's profile, fills the dialog with it and opens the dialog only after that.
 * Control starts in SetUserData, passes through CallPlayerProfileInterface to SetProfile and
 * SetBirthday, and ends in OnFinishOpen, which gives touch back. Later the three name buttons meet
 * in CallRename, and the birthday button either switches between hidden and shown or opens a
 * dialog to set the date. Two flags, m_isSetBirthday and m_isBirthdayDraw, decide which of these a
 * tap does.
 */
#include "ui/scene/common/dialog/PlayerProfileDialog.h"

#include <algorithm>

#include "infrastructure/api/IUserApi.h"
#include "infrastructure/data/user/ProfileData.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/dialog/BirthdaySettingDialog.h"
#include "ui/scene/common/dialog/ChildDialogs.h"
#include "ui/shell/defines/GameConfig.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Common::Dialog {

namespace {

using Defines::GameConfig;
using Infrastructure::Data::Shared;
using Infrastructure::Response::Response;
using Platform::Engine::OwnedTask;
using Platform::UI::InputField;
using ProfileResponse = Response<Shared<Infrastructure::Data::User::ProfileData>>;

// Serves two labels: in the date's place it says that the date is hidden, and on the button it
// offers to hide it.
constexpr const char* HIDDEN_TEXT = "非表示";
constexpr const char* SHOW_TEXT = "表示";
constexpr const char* UNSET_TEXT = "未設定";
constexpr const char* SET_TEXT = "設定";

// Parts are optional: a label missing from the template is skipped, so the rest of the dialog is
// still filled.
void SetText(Platform::UI::Text* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

// Cuts the field's text to its first limit units whenever it grows past them (a paste, say).
void LimitLength(InputField* field, std::int32_t limit) {
    if (!field) {
        return;
    }
    // SetProfile runs this on each fill, so earlier listeners are dropped first; otherwise they
    // would pile up. Listeners added to the field elsewhere go with them.
    field->OnValueChanged().RemoveAllListeners();
    field->SetValidator(&PlayerProfileDialog::InputChack);
    field->OnValueChanged().AddListener([field, limit](const std::string& text) {
        // Length is counted in UTF-16 units, not bytes: with a limit of 10, a paste that makes 13
        // units keeps the first 10. Should SetText raise the event again, the text is within the
        // limit by then and the second round changes nothing.
        if (Platform::Text::Utf16Length(text) > static_cast<std::size_t>(limit)) {
            field->SetText(std::string(Platform::Text::TakeUtf16(text, static_cast<std::size_t>(limit))));
        }
    });
}

}  // namespace

// Ends when the dialog has been told to open or the fetch has failed, so a caller that awaits it
// waits for the data, not for the player to close the dialog.
OwnedTask<void> PlayerProfileDialog::SetUserData(bool isOption) {
    Platform::Task<void> calling = CallPlayerProfileInterface(isOption);
    co_await calling;
}

// Everything is filled in before Open, the leader card's picture included, so the dialog does not
// appear half empty. The backdrop colour is set straight after opening.
OwnedTask<void> PlayerProfileDialog::CallPlayerProfileInterface(bool isOption) {
    Project::SceneRoot& root = MenuRoot();
    SetBusy(true);
    Platform::Task<ProfileResponse> fetching = root.Api()->UserApi().GetProfile();
    const ProfileResponse profile = co_await fetching;
    SetBusy(false);
    // The error policy has shown the failure; the dialog never opens.
    if (!profile.IsSuccess() || !profile.Data()) {
        co_return;
    }
    // SetBusy(false) has just turned touch back on. It goes off again here, after the failure
    // exit, so that nothing can be tapped while the picture loads and the dialog opens;
    // OnFinishOpen turns it on.
    MenuRoot().SetEnableTouch(false);
    SetTitle("プロフィール");
    SetButtonText("閉じる");
    RegisterClickButtonCallback([this] {
        OnClickCloseButton();
        return Platform::Tasks::CompletedTask();
    });
    if (Project::AssetLoader* asset = MenuRoot().Asset()) {
        Platform::Task<std::shared_ptr<Project::Sprite>> loading =
            asset->LoadCardThumbnail(profile.Data()->LeaderCardImageResourceID());
        const std::shared_ptr<Project::Sprite> card = co_await loading;
        if (m_parts.userCard) {
            m_parts.userCard->SetSprite(card);
        }
    }
    SetProfile(*profile.Data());
    SetBirthday(*profile.Data());
    Open();
    if (m_parts.bgImage) {
        m_parts.bgImage->SetColor(Platform::UI::Color(0, 0, 0, isOption ? 0.0f : 0.5f));
    }
}

void PlayerProfileDialog::OnFinishOpen() {
    if (Project::SceneRoot* root = Project::SceneRoot::I()) {
        root->SetEnableTouch(true);
    }
}

// Puts the birthday back to hidden, so SetBirthday has to follow to make the labels agree. On a
// first fill the names are written before the length limits are attached, so a longer name from
// the server is not cut until the field next changes.
void PlayerProfileDialog::SetProfile(const ProfileData& profile) {
    m_isBirthdayDraw = false;
    SetText(m_parts.userIdText, profile.UserID());
    if (m_parts.userNameInputText) {
        m_parts.userNameInputText->SetText(profile.UserName());
    }
    if (m_parts.familyNameInputText) {
        m_parts.familyNameInputText->SetText(profile.LastName());
    }
    if (m_parts.nameInputText) {
        m_parts.nameInputText->SetText(profile.FirstName());
    }
    SetText(m_parts.rankText, std::to_string(profile.Rank()));
    SetText(m_parts.totalText, "通算 " + std::to_string(profile.LoginCount()) + "日");
    SetText(m_parts.registrationText,
            Platform::Text::Format::ToString(profile.RegistrationDate(), "yyyy年MM月dd日"));
    SetExperience(profile);
    LimitLength(m_parts.userNameInputText, GameConfig::INPUT_LIMIT_USERNAME);
    LimitLength(m_parts.familyNameInputText, GameConfig::INPUT_LIMIT_FAMILYNAME);
    LimitLength(m_parts.nameInputText, GameConfig::INPUT_LIMIT_NAME);
}

// NextExp is the experience still missing to the next rank, so the gauge shows the part already
// gained. At the top rank the text reads NEXT:MAX whatever the numbers are.
void PlayerProfileDialog::SetExperience(const ProfileData& profile) {
    const bool isTop = profile.Rank() == profile.RankMax();
    if (Platform::UI::Slider* gauge = m_parts.nextExpSlider) {
        Platform::Engine::RectTransform* fill = gauge->FillRect();
        if (profile.NextExp() == profile.MaxExp()) {
            // No experience yet in this rank.
            if (fill) {
                // The fill object is hidden rather than the value set to zero, which is why the
                // other branch must switch it on again for a later fill.
                fill->GetGameObject().SetActive(false);
            }
        } else {
            if (fill) {
                fill->GetGameObject().SetActive(true);
            }
            float value = 1;
            if (!isTop) {
                // A rank without width below the top (bad master rows) shows an empty fill
                // rather than dividing by zero; anything else outside 0..1 is held at the ends.
                const std::int64_t span = profile.MaxExp() - profile.MinExp();
                // With MinExp 100, MaxExp 300 and NextExp 50, the span is 200 and the gauge stands
                // at 1 - 50/200 = 0.75. A NextExp of 250 would give -0.25, which the clamp below
                // turns into 0.
                value =
                    span > 0 ? 1 - static_cast<float>(profile.NextExp()) / static_cast<float>(span) : 0.0f;
            }
            gauge->SetValue(std::clamp(value, 0.0f, 1.0f));
        }
    }
    // The number is grouped in thousands, so 12500 reads NEXT:12,500.
    SetText(m_parts.nextExpText, isTop
                                     ? std::string("NEXT:MAX")
                                     : "NEXT:" + Platform::Text::Format::ToString(profile.NextExp(), "#,0"));
}

// Also runs when the birthday dialog reports success, which turns the button from setting the date
// to showing it. The date is kept in m_birthday without padding, such as 4月9日, but stays hidden
// until a tap. Without a registered birthday m_birthday is left alone, as it is read only while
// m_isSetBirthday is true.
void PlayerProfileDialog::SetBirthday(const ProfileData& profile) {
    if (profile.IsRegisteredBirthday()) {
        SetText(m_parts.birthdayText, HIDDEN_TEXT);
        m_birthday = std::to_string(profile.BirthMonth()) + "月" + std::to_string(profile.BirthDay()) + "日";
        SetText(m_parts.birthdayDisplayText, SHOW_TEXT);
    } else {
        SetText(m_parts.birthdayText, UNSET_TEXT);
        SetText(m_parts.birthdayDisplayText, SET_TEXT);
    }
    m_isSetBirthday = profile.IsRegisteredBirthday();
}

// Three cases in order: a shown date is hidden, a hidden date is shown, and an unset one opens the
// setting dialog. The button's label names what the next tap will do, so it changes together with
// the date's text.
void PlayerProfileDialog::OnClickBirthdayButton() {
    PlayTapSound();
    if (m_isSetBirthday && m_isBirthdayDraw) {
        SetText(m_parts.birthdayText, HIDDEN_TEXT);
        SetText(m_parts.birthdayDisplayText, SHOW_TEXT);
        m_isBirthdayDraw = false;
        return;
    }
    if (m_isSetBirthday) {
        SetText(m_parts.birthdayText, m_birthday);
        SetText(m_parts.birthdayDisplayText, HIDDEN_TEXT);
        m_isBirthdayDraw = true;
        return;
    }
    auto& dialog =
        InstantiateChildDialog<BirthdaySettingDialog>(m_parts.birthdaySettingDialogTemplate, GetGameObject());
    dialog.SetEnableAutoDestroy(true);
    // The callback may outlive this dialog, so it holds a weak reference and drops the result when
    // the profile is gone.
    const Platform::Engine::WeakRef<PlayerProfileDialog> self(this);
    dialog.RegisterBirthdaySetSuccessCallBack([self](const ProfileData& profile) {
        if (auto* profileDialog = self.Get()) {
            profileDialog->SetBirthday(profile);
        }
    });
    dialog.OpenDialog();
}

void PlayerProfileDialog::OnClickUserNameChangeButton() {
    PlayTapSound();
    // A missing input field sends an empty name rather than stopping the request.
    CallChangeUserNameInterface(m_parts.userNameInputText ? m_parts.userNameInputText->GetText()
                                                          : std::string());
}

void PlayerProfileDialog::OnClickFamilyNameChangeButton() {
    PlayTapSound();
    CallChangeLastNameInterface(m_parts.familyNameInputText ? m_parts.familyNameInputText->GetText()
                                                            : std::string());
}

void PlayerProfileDialog::OnClickNameChangeButton() {
    PlayTapSound();
    CallChangeFirstNameInterface(m_parts.nameInputText ? m_parts.nameInputText->GetText() : std::string());
}

// The name is taken by value and moved on, so the coroutine owns its text across the wait and
// later typing in the field does not alter the request.
OwnedTask<void> PlayerProfileDialog::CallChangeUserNameInterface(std::string name) {
    Platform::Task<void> renaming = CallRename(Rename::UserName, std::move(name));
    co_await renaming;
}

OwnedTask<void> PlayerProfileDialog::CallChangeLastNameInterface(std::string name) {
    Platform::Task<void> renaming = CallRename(Rename::LastName, std::move(name));
    co_await renaming;
}

OwnedTask<void> PlayerProfileDialog::CallChangeFirstNameInterface(std::string name) {
    Platform::Task<void> renaming = CallRename(Rename::FirstName, std::move(name));
    co_await renaming;
}

// The common path of the three renames: one request chosen by kind, one wait under the busy mask,
// then the matching field and a notice. The other two fields are not touched, so text typed there
// but not yet sent survives.
OwnedTask<void> PlayerProfileDialog::CallRename(Rename rename, std::string name) {
    Infrastructure::Api::IUserApi& user = MenuRoot().Api()->UserApi();
    SetBusy(true);
    // The text goes as it is, also empty or unchanged: the server decides.
    Platform::Task<ProfileResponse> renaming =
        rename == Rename::UserName   ? user.ChangeUserName(std::move(name))
        : rename == Rename::LastName ? user.ChangeLastName(std::move(name))
                                     : user.ChangeFirstName(std::move(name));
    const ProfileResponse renamed = co_await renaming;
    SetBusy(false);
    // A failure keeps the typed text; the error has been shown.
    if (!renamed.IsSuccess() || !renamed.Data()) {
        co_return;
    }
    // The field takes the name from the server's reply instead of the typed one, so it shows the
    // result as the server returned it.
    switch (rename) {
        case Rename::UserName:
            if (m_parts.userNameInputText) {
                m_parts.userNameInputText->SetText(renamed.Data()->UserName());
            }
            break;
        case Rename::LastName:
            if (m_parts.familyNameInputText) {
                m_parts.familyNameInputText->SetText(renamed.Data()->LastName());
            }
            break;
        case Rename::FirstName:
            if (m_parts.nameInputText) {
                m_parts.nameInputText->SetText(renamed.Data()->FirstName());
            }
            break;
        default:
            throw Platform::InvalidOperationException("no such rename");
    }
    NameChangeSuccessDialog();
}

void PlayerProfileDialog::NameChangeSuccessDialog() {
    auto& dialog =
        InstantiateChildDialog<SingleButtonDialog>(m_parts.singleButtonDialogTemplate, GetGameObject());
    dialog.SetEnableAutoDestroy(true);
    dialog.SetTitle("確認");
    dialog.SetButtonText("ＯＫ");
    dialog.SetMessage("変更しました。");
    // The button's callback refers to the notice weakly, so a click that arrives after the notice
    // has been destroyed does nothing.
    const Platform::Engine::WeakRef<SingleButtonDialog> weak(&dialog);
    dialog.RegisterClickButtonCallback([weak] {
        if (auto* open = weak.Get()) {
            open->Close();
        }
        return Platform::Tasks::CompletedTask();
    });
    dialog.Open();
}

// Answers the null character for a UTF-16 surrogate, 0xD800 to 0xDFFF, and the character itself
// otherwise. Many emoji lie outside the basic plane and consist of two surrogates, so both halves
// are answered with zero, while あ (0x3042) passes unchanged.
char16_t PlayerProfileDialog::InputChack(const std::string& /*text*/, int /*index*/, char16_t addChar) {
    return addChar >= 0xD800 && addChar <= 0xDFFF ? char16_t{0} : addChar;
}

void PlayerProfileDialog::OnClickCloseButton() {
    if (!m_isInterface) {
        Close();
    }
}

}  // namespace VRDA::UI::Scene::Common::Dialog
