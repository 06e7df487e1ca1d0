/*
 * Lights one gauge bar per full step of the value and darkens the others.
 */
#include "ui/scene/battle/bat002/ui/SpSkillGauge.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {

void SpecialSkillGauge::UpdateGauge(std::int32_t gauge) {
    if (gauge < 0 || gauge > 100) {
        Platform::Log::Error(Platform::Text::Format::Composite("Invalid ゲージ {0}", gauge));
        return;
    }
    // Integer division drops a part step: 59 gives 2, so bars 0 and 1 light; 100 gives 5.
    const std::size_t shown = static_cast<std::size_t>(gauge / GAUGE_STEP);
    for (std::size_t i = 0; i < m_gaugeBars.size(); ++i) {
        if (m_gaugeBars[i] != nullptr)
            m_gaugeBars[i]->SetActive(shown > i);
    }
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
