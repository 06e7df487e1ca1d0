/*
 * Lets the player pick a month and day and sends them to the user API. Opening selects the first
 * month and fills the day list, which is then rebuilt whenever the month changes. The confirm
 * button starts the request, reports a successful answer to the registered callback and closes the
 * dialog.
 */
#include "ui/scene/common/dialog/BirthdaySettingDialog.h"

#include <string>
#include <vector>

#include "infrastructure/api/IUserApi.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Dropdown.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/dialog/ChildDialogs.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Common::Dialog {

std::int32_t BirthdaySettingDialog::DaysOf(std::int32_t month) {
    // A common year's months, February with its leap day: a birthday may fall on it.
    static constexpr std::int32_t DAYS[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Index 11 is the last month; 12 or -1 throws instead of reading outside the table.
    if (month < 0 || month >= 12) {
        throw Platform::ArgumentOutOfRangeException("no month of index " + std::to_string(month));
    }
    return DAYS[month];
}

void BirthdaySettingDialog::OpenDialog() {
    if (m_parts.monthDropdown) {
        m_parts.monthDropdown->OnValueChanged().AddListener([this](int index) { ChangeDayDropDown(index); });
        // Set without notifying, so the listener just added does not run; the direct call below
        // fills the days, and does so even without a month dropdown.
        m_parts.monthDropdown->SetValueWithoutNotify(0);
        m_parts.monthDropdown->RefreshShownValue();
    }
    ChangeDayDropDown(0);
    SetTitle("誕生日設定");
    SetButtonText("設定");
    RegisterClickButtonCallback([this] { return SettingBirthday(); });
    Open();
}

void BirthdaySettingDialog::ChangeDayDropDown(std::int32_t month) {
    if (!m_parts.dayDropdown) {
        return;
    }
    m_parts.dayDropdown->SetValue(0);
    m_parts.dayDropdown->ClearOptions();
    std::vector<std::string> days;
    // Month index 1 gives 29 entries, from \"1日\" to \"29日\", so the entry at position n stands
    // for day n + 1.
    const std::int32_t count = DaysOf(month);
    days.reserve(static_cast<std::size_t>(count));
    for (std::int32_t day = 1; day <= count; ++day) {
        days.push_back(std::to_string(day) + "日");
    }
    m_parts.dayDropdown->AddOptions(days);
    // Options were replaced, so the selection is put on the first day again and the caption
    // redrawn from the new list.
    m_parts.dayDropdown->SetValueWithoutNotify(0);
    m_parts.dayDropdown->RefreshShownValue();
}

Platform::Engine::OwnedTask<void> BirthdaySettingDialog::SettingBirthday() {
    Project::SceneRoot& root = MenuRoot();
    // Dropdown positions count from 0 and the request from 1: positions 1 and 27 send month 2, day
    // 28. A missing dropdown sends 1.
    const std::int32_t month = m_parts.monthDropdown ? m_parts.monthDropdown->Value() + 1 : 1;
    const std::int32_t day = m_parts.dayDropdown ? m_parts.dayDropdown->Value() + 1 : 1;
    // Both choices are read before the dialog turns busy, and the busy state lasts until the
    // answer is in.
    SetBusy(true, false);
    Platform::Task<Infrastructure::Response::Response<
        Infrastructure::Data::Shared<Infrastructure::Data::User::ProfileData>>>
        registering = root.Api()->UserApi().RegisterBirthday(month, day);
    const auto registered = co_await registering;
    SetBusy(false, false);
    // The callback needs both a success and a profile, and it runs before the dialog closes.
    if (registered.IsSuccess() && registered.Data() && m_birthdaySetSuccessCallBack) {
        m_birthdaySetSuccessCallBack(*registered.Data());
    }
    Close();
}

}  // namespace VRDA::UI::Scene::Common::Dialog
