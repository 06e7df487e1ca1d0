#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Button {
class ToggleButtonGroup;
}

namespace VRDA::UI::Scene::Common::Dialog {

// The three volumes (music, effects, voices) on sliders of whole levels 0 to 10, heard at once,
// and the push-notification switch. Closing is the only way out, and it stores the settings.
class SettingDialog : public SingleButtonDialog {
public:
    enum class SettingSliderType : std::int32_t { BGM = 0, SE = 1, Voice = 2 };
    static constexpr std::size_t SLIDER_COUNT = 3;

    // What the template sets, each list in SettingSliderType order. The button images show the
    // end pictures; the toggle group's button 0 is off, 1 on.
    struct Parts {
        std::array<Platform::UI::Slider*, SLIDER_COUNT> sliderList{};
        std::array<Platform::UI::Button*, SLIDER_COUNT> minusButtonList{};
        std::array<Platform::UI::Button*, SLIDER_COUNT> plusButtonList{};
        std::array<Platform::UI::Image*, SLIDER_COUNT> minusImageList{};
        std::array<Platform::UI::Image*, SLIDER_COUNT> plusImageList{};
        std::array<Platform::UI::Text*, SLIDER_COUNT> numberTextList{};
        std::shared_ptr<Platform::Assets::Sprite> plusOnSprite{};
        std::shared_ptr<Platform::Assets::Sprite> plusOffSprite{};
        std::shared_ptr<Platform::Assets::Sprite> minusOnSprite{};
        std::shared_ptr<Platform::Assets::Sprite> minusOffSprite{};
        VRDA::UI::Component::Button::ToggleButtonGroup* toggleButtonGroup = nullptr;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Shows the current settings, applies their volumes again and wires every control; the caller
    // opens the dialog.
    void Initialize();

    void OnChangeSlider(float value, SettingSliderType type);
    void OnClickMinusButton(SettingSliderType type);
    void OnClickPlusButton(SettingSliderType type);
    void SetSliderValue(SettingSliderType type, std::int32_t delta);
    void ChangeSoundVolume(SettingSliderType type, float value);
    // The close button: stores the settings, then closes whatever the outcome.
    Platform::Engine::OwnedTask<void> SettingDataSave();

    bool IsEnablePush() const noexcept { return m_isEnablePush; }

protected:
    // The switch's buttons learn their indices when the dialog first shows: the state goes on again.
    void OnStartOpen() override;

private:
    static std::size_t IndexOf(SettingSliderType type);

    Parts m_parts;
    bool m_isEnablePush = false;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
