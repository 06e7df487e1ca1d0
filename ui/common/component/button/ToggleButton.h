#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Component::Button {

class ToggleButtonGroup;

// An on/off button: its image shows the on or the off sprite and its label the matching colour,
// but only while the button is interactable. The state survives disabling.
class ToggleButton : public Platform::Engine::Component {
public:
    static constexpr Platform::UI::Color32 ON_TEXT_COLOR{255, 255, 255, 255};
    static constexpr Platform::UI::Color32 OFF_TEXT_COLOR{122, 122, 122, 255};

    // What the template sets. Without a target image the button's own image shows the state.
    struct Looks {
        Platform::UI::Button* button = nullptr;
        Platform::UI::Image* targetImage = nullptr;
        Platform::UI::Text* text = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> onImage{};
        std::shared_ptr<Platform::Assets::Sprite> offImage{};
    };

    explicit ToggleButton(Looks looks) : m_looks(std::move(looks)) {}

    Platform::UI::Button* Button() const noexcept { return m_looks.button; }
    std::int32_t Index() const noexcept { return m_index; }
    bool IsOn() const noexcept { return m_isOn; }
    void SetIsOn(bool isOn) noexcept { m_isOn = isOn; }

    virtual void SetIntaractable(bool isEnable);
    void SetState(bool isOn);
    void UpdateUI();
    // Joins group at idx: a tap then goes to the group.
    void SetToggleGroup(ToggleButtonGroup* group, std::int32_t idx);
    // Throws InvalidOperationException on a button without a label.
    void SetText(std::string text);

protected:
    // The image that shows the state: the target image, else the button's own.
    Platform::UI::Image* StateImage() const;
    const Looks& GetLooks() const noexcept { return m_looks; }

private:
    Looks m_looks;
    ToggleButtonGroup* m_toggleGroup = nullptr;
    std::int32_t m_index = -1;
    bool m_isOn = false;
};

}  // namespace VRDA::UI::Component::Button
