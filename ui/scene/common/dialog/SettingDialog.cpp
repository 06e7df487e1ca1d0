/*
 * Keeps the sliders, their numbers, the button pictures and the audible volumes in step while the
 * player edits. Initialize puts the stored values in and wires the controls; drags reach
 * ChangeSoundVolume through OnChangeSlider, and the step buttons through SetSliderValue. The
 * edited volumes live only in the sliders and the switch only in m_isEnablePush, until
 * SettingDataSave reads both and hands them to the app data. A slider type's numeric value doubles
 * as its index into each control list.
 */
#include "ui/scene/common/dialog/SettingDialog.h"

#include "infrastructure/data/setting/SettingData.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/scene/common/dialog/ChildDialogs.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Common::Dialog {

namespace {

// Entry i must be the type whose value is i, because the loops below pair TYPES[i] with volumes[i]
// and with slot i of each control list.
constexpr SettingDialog::SettingSliderType TYPES[] = {SettingDialog::SettingSliderType::BGM,
                                                      SettingDialog::SettingSliderType::SE,
                                                      SettingDialog::SettingSliderType::Voice};

}  // namespace

std::size_t SettingDialog::IndexOf(SettingSliderType type) {
    // The unsigned cast lets one comparison refuse both ends: -1 becomes the largest size_t, so it
    // fails the check just as 3 does.
    const auto index = static_cast<std::size_t>(type);
    if (index >= SLIDER_COUNT) {
        throw Platform::ArgumentException("no slider of type " + std::to_string(static_cast<int>(type)));
    }
    return index;
}

void SettingDialog::Initialize() {
    Project::SceneRoot& root = MenuRoot();
    const auto& setting = root.App() != nullptr ? root.App()->SettingData() : nullptr;
    // Without stored settings the sliders and m_isEnablePush keep what they hold, yet the controls
    // are still wired below.
    if (setting) {
        const std::int32_t volumes[] = {setting->BgmVolume(), setting->SeVolume(), setting->VoiceVolume()};
        for (std::size_t i = 0; i < SLIDER_COUNT; ++i) {
            if (m_parts.sliderList[i]) {
                m_parts.sliderList[i]->SetValue(static_cast<float>(volumes[i]));
            }
        }
        // Again by hand: a slider already at the stored value raises no event, and a volume
        // heard but never stored must give way to the stored one.
        for (std::size_t i = 0; i < SLIDER_COUNT; ++i) {
            OnChangeSlider(static_cast<float>(volumes[i]), TYPES[i]);
        }
        m_isEnablePush = setting->IsEnabledPushNotifications();
    }
    if (m_parts.toggleButtonGroup) {
        m_parts.toggleButtonGroup->SetOnState(m_isEnablePush ? 1 : 0);
        // A tap only records the choice; nothing is stored until the close button runs
        // SettingDataSave.
        m_parts.toggleButtonGroup->RegisterClickEvent(
            [this](VRDA::UI::Component::Button::ToggleButton& button) {
                PlayTapSound();
                m_isEnablePush = button.Index() == 1;
                return Platform::Tasks::CompletedTask();
            });
    }
    for (std::size_t i = 0; i < SLIDER_COUNT; ++i) {
        const SettingSliderType type = TYPES[i];
        if (Platform::UI::Button* minus = m_parts.minusButtonList[i]) {
            // Clearing first keeps a repeated Initialize from stacking handlers, where one press
            // would move the slider two levels. It also drops listeners added elsewhere, so extra
            // ones must be attached after this call.
            minus->OnClick().RemoveAllListeners();
            minus->OnClick().AddListener([this, type] { OnClickMinusButton(type); });
        }
        if (Platform::UI::Button* plus = m_parts.plusButtonList[i]) {
            plus->OnClick().RemoveAllListeners();
            plus->OnClick().AddListener([this, type] { OnClickPlusButton(type); });
        }
        if (Platform::UI::Slider* slider = m_parts.sliderList[i]) {
            slider->OnValueChanged().RemoveAllListeners();
            slider->OnValueChanged().AddListener([this, type](float value) { OnChangeSlider(value, type); });
        }
    }
    SetTitle("設定");
    SetButtonText("閉じる");
    RegisterClickButtonCallback([this] { return SettingDataSave(); });
}

void SettingDialog::OnStartOpen() {
    if (m_parts.toggleButtonGroup) {
        m_parts.toggleButtonGroup->SetOnState(m_isEnablePush ? 1 : 0);
    }
}

// Serves both the slider's event and the direct calls from Initialize. The text shows the slider's
// own level, while the sound side gets the scaled volume.
void SettingDialog::OnChangeSlider(float value, SettingSliderType type) {
    if (Platform::UI::Text* number = m_parts.numberTextList[IndexOf(type)]) {
        number->SetText(Platform::Text::Format::ToString(value));
    }
    ChangeSoundVolume(type, value);
}

void SettingDialog::OnClickMinusButton(SettingSliderType type) {
    PlayTapSound();
    SetSliderValue(type, -1);
}

void SettingDialog::OnClickPlusButton(SettingSliderType type) {
    PlayTapSound();
    SetSliderValue(type, +1);
}

void SettingDialog::SetSliderValue(SettingSliderType type, std::int32_t delta) {
    Platform::UI::Slider* slider = m_parts.sliderList[IndexOf(type)];
    if (!slider) {
        return;
    }
    slider->SetValue(slider->Value() + static_cast<float>(delta));
    // The value is read back instead of computed, so the number and the volume follow what the
    // slider accepted. Both are refreshed here by hand because a slider that did not move raises
    // no event.
    const float value = slider->Value();
    if (Platform::UI::Text* number = m_parts.numberTextList[IndexOf(type)]) {
        number->SetText(Platform::Text::Format::ToString(value));
    }
    ChangeSoundVolume(type, value);
}

void SettingDialog::ChangeSoundVolume(SettingSliderType type, float value) {
    // Resolved before anything else, so an unknown type throws even when there is no sound
    // manager.
    const std::size_t index = IndexOf(type);
    // Levels become fractions for the sound manager: level 7 plays at 0.7 and level 10 at 1.0.
    const float volume = value / 10;
    if (Project::SoundManager* sound = MenuRoot().Sound()) {
        switch (type) {
            case SettingSliderType::BGM:
                sound->SetBgmVolume(volume);
                break;
            case SettingSliderType::SE:
                sound->SetSeVolume(volume);
                break;
            case SettingSliderType::Voice:
                sound->SetVoiceVolume(volume);
                break;
            default:
                throw Platform::ArgumentException("no slider of this type");
        }
    }
    const Platform::UI::Slider* slider = m_parts.sliderList[index];
    const float max = slider ? slider->MaxValue() : 10.0f;
    // Only the look changes: both buttons stay usable at the ends.
    Platform::UI::Image* minus = m_parts.minusImageList[index];
    Platform::UI::Image* plus = m_parts.plusImageList[index];
    // Bottom of the range: at level 0 minus shows its off picture and plus its on picture. At
    // level 4 both are on, and at a maximum of 10 only plus is off.
    if (value < 1) {
        if (minus) {
            minus->SetSprite(m_parts.minusOffSprite);
        }
        if (plus) {
            plus->SetSprite(m_parts.plusOnSprite);
        }
        return;
    }
    if (minus) {
        minus->SetSprite(m_parts.minusOnSprite);
    }
    if (plus) {
        plus->SetSprite(value >= max ? m_parts.plusOffSprite : m_parts.plusOnSprite);
    }
}

Platform::Engine::OwnedTask<void> SettingDialog::SettingDataSave() {
    Project::SceneRoot& root = MenuRoot();
    root.SetActiveLoadingAnime(true);
    // The levels are copied out before the first suspension. The cast drops any fraction, so 6.9
    // is stored as 6, and a missing slider is stored as 0.
    std::array<std::int32_t, SLIDER_COUNT> levels{};
    for (std::size_t i = 0; i < SLIDER_COUNT; ++i) {
        levels[i] = m_parts.sliderList[i] ? static_cast<std::int32_t>(m_parts.sliderList[i]->Value()) : 0;
    }
    if (Project::AppData* app = root.App()) {
        Platform::Task<void> saving = app->SaveSettingData(levels[0], levels[1], levels[2], m_isEnablePush);
        co_await saving;
    }
    Close();
    // The scene root is looked up again and checked, since the reference taken at the start may no
    // longer hold after the wait.
    if (Project::SceneRoot* after = Project::SceneRoot::I()) {
        after->SetActiveLoadingAnime(false);
    }
}

}  // namespace VRDA::UI::Scene::Common::Dialog
