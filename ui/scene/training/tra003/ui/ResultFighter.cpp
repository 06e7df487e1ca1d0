/*
 * Shows one fighter's result by passing its record on to the picture, intimacy and gauge widgets,
 * each of which may be absent. Init fills them, after which the gauge and intimacy animations can
 * be awaited separately.
 */
#include "ui/scene/training/tra003/ui/ResultFighter.h"

#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/scene/common/ScaledMotion.h"
#include "ui/scene/training/tra003/ui/GaugeStatus.h"
#include "ui/scene/training/tra003/ui/ResultIntimacy.h"
#include "ui/scene/training/tra003/ui/ResultRank.h"

namespace VRDA::UI::Scene::Training::TRA003::UI {

void ResultFighter::Init(const Infrastructure::Data::Training::ResultFighterData& data,
                         std::shared_ptr<Platform::Assets::Sprite> image) {
    if (m_parts.image) {
        // Read before the move below, which leaves image null.
        const bool shown = image != nullptr;
        m_parts.image->SetSprite(std::move(image));
        // Without a picture the slot stays empty rather than showing a blank white panel.
        m_parts.image->SetEnabled(shown);
    }
    if (m_parts.intimacy)
        m_parts.intimacy->Init(data.Intimacy(), data.BonusIntimacy());
    if (m_parts.gauge) {
        const GaugeStatus::Pair status = GaugeStatus::Convert(data);
        m_parts.gauge->Init(status.first, status.second, data.RankMax(), data.Exp(), data.BonusExp());
    }
}

// Without a gauge the callback is dropped and will not run.
void ResultFighter::RegisterRankUpCallback(std::function<void()> action) {
    if (m_parts.gauge)
        m_parts.gauge->RegisterRankUpCallback(std::move(action));
}

// Completes at once when there is no gauge, so a caller can await it regardless.
Platform::Engine::OwnedTask<void> ResultFighter::PlayGaugeAnimation() {
    if (!m_parts.gauge)
        co_return;
    Platform::Engine::OwnedTask<void> gauge = m_parts.gauge->PlayGaugeAnimation();
    co_await gauge;
}

Platform::Engine::OwnedTask<void> ResultFighter::ShowIntimacy() {
    if (m_parts.intimacy) {
        Platform::Engine::OwnedTask<void> show = m_parts.intimacy->Show();
        co_await show;
    }
    // The pause stands outside the check, so a fighter without an intimacy widget still takes this
    // time.
    Platform::Engine::OwnedTask<void> pause = Common::WaitScaled(*this, CLOSENESS_WAIT_DURATION);
    co_await pause;
}

}  // namespace VRDA::UI::Scene::Training::TRA003::UI
