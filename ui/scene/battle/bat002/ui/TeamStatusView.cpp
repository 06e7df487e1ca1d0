/*
 * Draws one side's HP and runs it to a new value over time. UpdateHP starts PlayGaugeAnime, which
 * writes m_hp frame by frame and redraws through UpdateUI, so Hp() returns the value on screen and
 * not the target while a run lasts.
 */
#include "ui/scene/battle/bat002/ui/TeamStatusView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "ui/scene/common/battle/HPGauge.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {

FighterStatusView* TeamStatusView::GetFighterStatusView(Position position) const {
    const std::int32_t value = Domain::Fight::Position::Value(position);
    if (value < 0 || value > 5)
        return nullptr;
    // Values 0 to 2 and 3 to 5 share the same slots: position 4 gives panel 1.
    return m_parts.fighterStatusViewList[static_cast<std::size_t>(value % 3)];
}

void TeamStatusView::Init(std::int32_t hp, std::int32_t hpMax) {
    m_hp = hp;
    m_hpMax = hpMax;
    UpdateUI();
}

void TeamStatusView::UpdateUI() {
    if (m_parts.hpGauge != nullptr)
        m_parts.hpGauge->UpdateUI(m_hpMax > 0 ? static_cast<float>(m_hp) / static_cast<float>(m_hpMax)
                                              : 0.0f);
    if (m_parts.hpLabel != nullptr)
        m_parts.hpLabel->SetText(Platform::Text::Format::Composite("{0}/{1}", m_hp, m_hpMax));
}

void TeamStatusView::UpdateHP(std::int32_t hp, float duration) {
    if (hp == m_hp)
        return;
    // Stopped first, or two runs would both write m_hp.
    m_gaugeAnimeRoutine.Stop();
    m_gaugeAnimeRoutine = StartCoroutine(PlayGaugeAnime(hp, duration));
}

Platform::Engine::Routine TeamStatusView::PlayGaugeAnime(std::int32_t hp, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Platform::Engine::Time::DeltaTime();
        // With 100 going to 0 and steps of a quarter of the duration, m_hp reads 75, 37, 9, 0.
        const float ratio = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Each frame covers that share of the way still left.
        m_hp = static_cast<std::int32_t>(std::floor(
            static_cast<double>(m_hp) + (static_cast<double>(hp) - m_hp) * static_cast<double>(ratio)));
        UpdateUI();
        co_yield Platform::Engine::Wait::NextFrame();
    }
    // Also covers a duration of 0, where the loop does not run.
    m_hp = hp;
    UpdateUI();
    m_gaugeAnimeRoutine = {};
    if (m_hp < 1 && m_parts.hpGauge != nullptr)
        m_parts.hpGauge->SetActive(false);
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
