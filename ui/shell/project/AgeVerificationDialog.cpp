/*
 * Keeps a birth year and month in step with two drop-downs. OnInit preselects the default year and
 * fills the months through the handler that a later year change also uses; that handler resets the
 * month and enables or disables the right button. Years and months are computed from list indexes,
 * so the order of the lists matters.
 */
#include "ui/shell/project/AgeVerificationDialog.h"

#include "domain/system/Datetime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "ui/shell/project/BirthMonthChoices.h"

namespace VRDA::UI::Project {

// The dialog reads year index 0 as MIN_YEAR, so the helper that supplies the list has to share
// that first year.
static_assert(AgeVerificationDialog::MIN_YEAR == BirthMonthChoices::MIN_YEAR);

void AgeVerificationDialog::OnInit() {
    SetTitle("年齢確認");
    SetEnableAutoDestroy(true);
    SetLeftButtonText("キャンセル");
    RegisterClickLeftButtonCallback([this] {
        Close();
        return Platform::Tasks::CompletedTask();
    });
    SetRightButtonText("設定する");

    // 1990 - 1900 = 90, the default year's index in the list.
    const int yearIndex = DEFAULT_YEAR - MIN_YEAR;
    if (m_ageParts.yearDropdown) {
        m_ageParts.yearDropdown->ClearOptions();
        m_ageParts.yearDropdown->AddOptions(BirthMonthChoices::Years(Domain::System::Datetime::Now().Year()));
        m_ageParts.yearDropdown->SetValueWithoutNotify(yearIndex);
    }
    // Directly rather than through the drop-down's event, so the months are there whatever the
    // template binds.
    OnValueChangeYearDropdown(yearIndex);
    m_year = DEFAULT_YEAR;
    m_month = 1;
    if (m_ageParts.content && m_ageParts.item) {
        Platform::Engine::Transform& content = m_ageParts.content->GetTransform();
        Platform::Engine::Vector3 position = content.LocalPosition();
        // One item height for each year before the preselected one: items 40 high give 40 * 90 =
        // 3600.
        position.y = m_ageParts.item->SizeDelta().y * static_cast<float>(yearIndex);
        content.SetLocalPosition(position);
    }
}

void AgeVerificationDialog::OnValueChangeYearDropdown(int index) {
    m_year = MIN_YEAR + index;
    const Platform::DateTime now = Domain::System::Datetime::Now();
    const auto months = BirthMonthChoices::Months(m_year, now.Year(), now.Month());
    if (m_ageParts.monthDropdown) {
        m_ageParts.monthDropdown->ClearOptions();
        m_ageParts.monthDropdown->AddOptions(months);
        m_ageParts.monthDropdown->SetValueWithoutNotify(0);
        m_ageParts.monthDropdown->RefreshShownValue();
    }
    // Matches the first entry selected above, as a value set without notification doesn't reach
    // the month handler.
    m_month = 1;
    // No month to choose (the current year in January): nothing may be registered.
    if (Platform::UI::Button* right = GetButtonParts().rightButton) {
        right->SetInteractable(!months.empty());
    }
}

void AgeVerificationDialog::OnValueChangeMonthDropdown(int index) {
    // Entries count from 0 and months from 1, so index 11 is December.
    m_month = index + 1;
}

}  // namespace VRDA::UI::Project
