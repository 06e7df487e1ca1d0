/*
 * Turns three groups of toggles into a card filter and back. Initialize comes first, since it
 * stores the lock that SetToggle and the reset depend on; SetToggle then paints a given filter
 * onto the toggles. Taps change only the toggles, and the confirm button collects them into a new
 * filter for the registered callback. Under the lock, the attribute and rarity groups are covered
 * and set off, leaving the fighters to choose from.
 */
#include "ui/scene/common/dialog/CardFilterDialog.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/common/component/button/ToggleButton.h"

namespace VRDA::UI::Scene::Common::Dialog {

namespace {

using ::VRDA::UI::Component::Button::ToggleButton;

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A list entry may have no toggle: it is skipped here and counts as off in IsOn.
void Set(ToggleButton* toggle, bool isOn) {
    if (toggle) {
        toggle->SetState(isOn);
    }
}

bool IsOn(const ToggleButton* toggle) {
    return toggle && toggle->IsOn();
}

// Owns copies of the callback and the filter pointer while the handler runs. It calls the callback
// unchecked, so the caller must make sure it is not empty.
Platform::Task<void> RunOk(CardFilterDialog::OkCallback callback,
                           std::shared_ptr<const CardFilterData> filter) {
    Platform::Task<void> running = callback(std::move(filter));
    co_await running;
}

}  // namespace

void CardFilterDialog::OnInit() {
    SetLeftButtonText("キャンセル");
    SetCenterButtonText("初期化");
    SetRightButtonText("ＯＫ");
    SetTitle("フィルター設定");
    RegisterClickLeftButtonCallback([this] { return OnClickCancelButton(); });
    RegisterClickCenterButtonCallback([this] { return OnClickResetButton(); });
    RegisterClickRightButtonCallback([this] { return OnClickOkButton(); });
}

// Call it once per set of toggles: each call adds listeners, and two on one button would flip a
// toggle and flip it straight back.
void CardFilterDialog::Initialize(bool isLock) {
    m_isLock = isLock;
    for (Platform::Engine::GameObject* cover : {m_parts.rarityLcokFilter, m_parts.attributeLcokFilter}) {
        if (cover) {
            cover->SetActive(isLock);
        }
    }
    // The toggle pointer is captured by value, because the loop's entry is gone by the time of a
    // tap. The new state is worked out at the tap, not when the listener is added.
    const auto flipOnTap = [](ToggleButton* toggle) {
        if (toggle && toggle->Button()) {
            toggle->Button()->OnClick().AddListener([toggle] { toggle->SetState(!toggle->IsOn()); });
        }
    };
    for (const auto& entry : m_parts.attributeToggleList) {
        flipOnTap(entry.toggle);
    }
    for (const auto& entry : m_parts.fighterToggleList) {
        flipOnTap(entry.toggle);
    }
    for (const auto& entry : m_parts.rarityToggleList) {
        flipOnTap(entry.toggle);
    }
}

// Sets every toggle, on or off, so nothing of an earlier choice remains. An empty list switches
// its whole group off.
void CardFilterDialog::SetToggle(const CardFilterData& filter) {
    for (const auto& entry : m_parts.attributeToggleList) {
        // The lock wins over the filter: a listed attribute still shows as off. Rarities follow
        // the same rule, fighters do not.
        Set(entry.toggle, !m_isLock && Holds(filter.AttributeList(), entry.attribute));
    }
    for (const auto& entry : m_parts.fighterToggleList) {
        Set(entry.toggle, Holds(filter.FighterIDList(), entry.fighterID));
    }
    for (const auto& entry : m_parts.rarityToggleList) {
        Set(entry.toggle, !m_isLock && Holds(filter.RarityList(), entry.rarity));
    }
}

// Closes without calling the confirm callback, so the caller's filter stays as it is.
Platform::Task<void> CardFilterDialog::OnClickCancelButton() {
    Close();
    return Platform::Tasks::CompletedTask();
}

// Resetting switches toggles on, not off. It reports nothing by itself; the new choice counts once
// it is confirmed.
Platform::Task<void> CardFilterDialog::OnClickResetButton() {
    // Locked groups are left alone, so a reset does not switch on what SetToggle has set off.
    if (!m_isLock) {
        for (const auto& entry : m_parts.attributeToggleList) {
            Set(entry.toggle, true);
        }
        for (const auto& entry : m_parts.rarityToggleList) {
            Set(entry.toggle, true);
        }
    }
    for (const auto& entry : m_parts.fighterToggleList) {
        Set(entry.toggle, true);
    }
    return Platform::Tasks::CompletedTask();
}

Platform::Task<void> CardFilterDialog::OnClickOkButton() {
    std::vector<Attribute> attributes;
    std::vector<std::int32_t> fighters;
    std::vector<Rarity> rarities;
    for (const auto& entry : m_parts.attributeToggleList) {
        // Two toggles may carry the same value, and it is listed once: values 1, 1 and 2, all on,
        // give 1 and 2. The order follows the toggle list.
        if (IsOn(entry.toggle) && !Holds(attributes, entry.attribute)) {
            attributes.push_back(entry.attribute);
        }
    }
    for (const auto& entry : m_parts.fighterToggleList) {
        if (IsOn(entry.toggle) && !Holds(fighters, entry.fighterID)) {
            fighters.push_back(entry.fighterID);
        }
    }
    for (const auto& entry : m_parts.rarityToggleList) {
        if (IsOn(entry.toggle) && !Holds(rarities, entry.rarity)) {
            rarities.push_back(entry.rarity);
        }
    }
    // RunOk needs a callback to call, so without one the choice is dropped and a finished task
    // returned.
    if (!m_onClickOkButtonCallback) {
        return Platform::Tasks::CompletedTask();
    }
    // The filter is built as a shared constant object, so the handler can keep it while later taps
    // change only the toggles. Closing the dialog is not done here.
    return RunOk(m_onClickOkButtonCallback,
                 std::make_shared<const CardFilterData>(std::move(attributes), std::move(fighters),
                                                        std::move(rarities)));
}

}  // namespace VRDA::UI::Scene::Common::Dialog
