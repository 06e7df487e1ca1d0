#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {

// The sp gauge of a fighter's panel, one bar for every 20 points.
class SpecialSkillGauge : public Platform::Engine::Component {
public:
    static constexpr std::int32_t GAUGE_STEP = 20;

    void SetGaugeBars(std::vector<Platform::Engine::GameObject*> bars) { m_gaugeBars = std::move(bars); }
    const std::vector<Platform::Engine::GameObject*>& GaugeBars() const noexcept { return m_gaugeBars; }

    // A value outside 0 to 100 is only logged and leaves the bars as they were.
    void UpdateGauge(std::int32_t gauge);

private:
    std::vector<Platform::Engine::GameObject*> m_gaugeBars;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
