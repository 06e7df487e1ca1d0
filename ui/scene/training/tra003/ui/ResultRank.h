#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/training/tra003/ui/GaugeStatus.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Training::TRA003::UI {

class RankGauge;

// The rank widget around one bar: the rank, the gained experience counted up, the bonus, what
// the next rank still needs, and a rank-up badge with its light. A widget without the experience
// groups shows no experience texts and still counts its rank-ups.
class ResultRank : public Platform::Engine::Component {
public:
    static constexpr float RANKUP_DURATION = 1.0f;
    static constexpr float GAUGE_MAX_ANIM_DURATION = 0.1f;
    static constexpr float SHOW_RANKUP_DURATION = 0.2f;
    static constexpr float SHOW_EXP_DURATION = 0.2f;
    static constexpr const char* EFFECT_ANIM_NAME = "light_up01";
    static constexpr float EFFECT_LOOP_NUM = 2.0f;
    static constexpr const char* ADD_EXP_PREFIX = "＋";
    static constexpr const char* MAX_TEXT = "MAX";

    struct Parts {
        Platform::UI::Text* rankText = nullptr;
        Platform::UI::Text* addExpText = nullptr;
        Platform::UI::Text* bonusExpText = nullptr;
        Platform::UI::Text* nextExpText = nullptr;
        Platform::UI::CanvasGroup* expGroup = nullptr;      // may be absent
        Platform::UI::CanvasGroup* nextExpGroup = nullptr;  // may be absent
        Platform::UI::Image* rankUpImage = nullptr;
        Platform::UI::Image* bonusIconImage = nullptr;
        RankGauge* rankGauge = nullptr;
        Platform::Engine::GameObject* effectRoot = nullptr;
        std::string effectPrefab;  // a template name; empty for none
    };
    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(const GaugeStatus& before, const GaugeStatus& after, std::int32_t rankMax, std::int64_t addExp,
              std::int64_t bonusExp);
    void RegisterRankUpCallback(std::function<void()> action) { m_onRankUpCallback = std::move(action); }
    Platform::Engine::OwnedTask<void> PlayGaugeAnimation();

    std::int32_t ShownRank() const noexcept { return m_rank; }
    const GaugePlan& Plan() const noexcept { return m_plan; }

private:
    void OnRankUp();
    Platform::Engine::OwnedTask<void> PopRankUpBadge();
    Platform::Engine::OwnedTask<void> CountUp();
    Platform::Engine::OwnedTask<void> FadeIn(Platform::UI::CanvasGroup* group);
    void PlayLight();

    Parts m_parts;
    GaugePlan m_plan;
    std::int32_t m_rank = 0;
    std::int64_t m_getExp = 0;
    std::function<void()> m_onRankUpCallback;
};

}  // namespace VRDA::UI::Scene::Training::TRA003::UI
