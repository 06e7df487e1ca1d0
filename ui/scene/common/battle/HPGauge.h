#pragma once

#include "platform/engine/Component.h"

namespace Platform::UI {
class Image;
class Slider;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Battle {

class HPGaugeImage;

// A team's HP in the fight: the slider fills the slanted gauge and the top image marks the fill's
// leading edge.
class HPGauge final : public Platform::Engine::Component {
public:
    struct Parts {
        HPGaugeImage* gaugeImage = nullptr;
        Platform::UI::Image* topImage = nullptr;
        Platform::UI::Slider* slider = nullptr;
    };

    explicit HPGauge(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // The fight passes HP over maximum HP, which is 0/0 for a maximum of 0: the value is clamped
    // to 0..1 and NaN counts as 0, so the gauge and its edge stay on the bar.
    void UpdateUI(float value);
    void SetActive(bool isActive);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common::Battle
