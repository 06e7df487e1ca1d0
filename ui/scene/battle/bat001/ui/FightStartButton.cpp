/*
 * Writes a start button's texts, switches its warning look and passes taps on to the registered
 * callback; parts that are null are skipped.
 */
#include "ui/scene/battle/bat001/ui/FightStartButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Battle::BAT001::UI {

void FightStartButton::Initialize(const std::string& title, const std::string& cost, std::int32_t point) {
    if (m_parts.title != nullptr) {
        m_parts.title->SetText(title);
    }
    if (m_parts.cost != nullptr) {
        m_parts.cost->SetText(cost);
    }
    if (m_parts.point != nullptr) {
        // A cost of 5 reads "-5".
        m_parts.point->SetText("-" + std::to_string(point));
    }
}

// The lock is set here only: a later SetFilterActive(false) hides the filter but leaves the button
// locked.
void FightStartButton::SetWaringActive(bool isActive) {
    SetFilterActive(isActive);
    if (m_parts.waring != nullptr) {
        m_parts.waring->SetActive(isActive);
    }
    if (m_parts.button != nullptr) {
        m_parts.button->SetInteractable(!isActive);
    }
}

void FightStartButton::SetFilterActive(bool isActive) {
    if (m_parts.filter != nullptr) {
        m_parts.filter->SetActive(isActive);
    }
}

Platform::Task<void> FightStartButton::OnClickButton() {
    if (m_onClickEventCallBack) {
        // The copy keeps the callable and its captures alive during the wait, even if another
        // callback is registered meanwhile.
        Callback callback = m_onClickEventCallBack;
        co_await callback();
    }
}

}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
