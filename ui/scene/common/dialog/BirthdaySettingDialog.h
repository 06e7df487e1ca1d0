#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::UI {
class Dropdown;
}
namespace VRDA::Infrastructure::Data::User {
class ProfileData;
}

namespace VRDA::UI::Scene::Common::Dialog {

// The one-time entry of the player's birthday: a month (its twelve options come from the
// template, index 0 January) and a day list that follows the month; "設定" registers the date.
class BirthdaySettingDialog : public SingleButtonDialog {
public:
    using SuccessCallback = std::function<void(const Infrastructure::Data::User::ProfileData&)>;

    struct Parts {
        Platform::UI::Dropdown* monthDropdown = nullptr;
        Platform::UI::Dropdown* dayDropdown = nullptr;
    };

    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void RegisterBirthdaySetSuccessCallBack(SuccessCallback callback) {
        m_birthdaySetSuccessCallBack = std::move(callback);
    }
    void OpenDialog();
    // Refills the day list for the month index (0 to 11) and selects the first day.
    void ChangeDayDropDown(std::int32_t month);
    // Registers the chosen date, then closes whatever the outcome.
    Platform::Engine::OwnedTask<void> SettingBirthday();

    // Days of month index 0 to 11 as the list offers them: February has 29.
    static std::int32_t DaysOf(std::int32_t month);

private:
    Parts m_parts;
    SuccessCallback m_birthdaySetSuccessCallBack;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
