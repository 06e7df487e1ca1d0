#pragma once

#include <memory>

#include "ui/common/component/button/ToggleButton.h"

namespace VRDA::UI::Component::Button {

// A toggle button with a disabled look of its own: enabling shows the on sprite whatever the
// state, disabling the disabled sprite.
class IntaractableToggleButton : public ToggleButton {
public:
    static constexpr Platform::UI::Color32 DISABLE_TEXT_COLOR{255, 255, 255, 255};

    IntaractableToggleButton(Looks looks, std::shared_ptr<Platform::Assets::Sprite> disableSprite)
        : ToggleButton(std::move(looks)), m_disableSprite(std::move(disableSprite)) {}

    void SetIntaractable(bool isEnable) override;

private:
    std::shared_ptr<Platform::Assets::Sprite> m_disableSprite;
};

}  // namespace VRDA::UI::Component::Button
