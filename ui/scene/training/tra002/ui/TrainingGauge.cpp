/*
 * Lights rows of segments and shows, hides or fades the groups around them. Both bars pass a
 * cached segment list to one shared routine that lights the leading ones, so their Init has to run
 * before SetGauge has anything to light. The run's bar gathers segments already under its two
 * groups, while the target's bar instantiates its own and stays transparent until Show. The speech
 * line switches its alpha directly, without a fade.
 */
#include "ui/scene/training/tra002/ui/TrainingGauge.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/common/ScaledMotion.h"

namespace VRDA::UI::Scene::Training::TRA002::UI {
namespace {

void Light(const std::vector<TrainingGauge*>& gauges, std::int32_t count) {
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        // The index is widened to a signed type so that a negative count lights nothing. A count
        // of 3 over five segments lights 0, 1 and 2, and a count above the size lights them all.
        if (static_cast<std::int64_t>(i) < count)
            gauges[i]->On();
        else
            gauges[i]->Off();
    }
}

void Collect(Platform::Engine::GameObject* group, std::vector<TrainingGauge*>& into) {
    if (!group)
        return;
    for (std::size_t i = 0; i < group->ChildCount(); ++i) {
        if (auto* gauge = group->GetChild(i)->GetComponent<TrainingGauge>())
            into.push_back(gauge);
    }
}

}  // namespace

void DestroyChildren(Platform::Engine::GameObject& parent) {
    // Counting down keeps the indexes still to be visited valid even if a child leaves the list,
    // and i stays one above the child so the unsigned counter never wraps below 0.
    for (std::size_t i = parent.ChildCount(); i > 0; --i) {
        Platform::Engine::GameObject* child = parent.GetChild(i - 1);
        // Hidden at once: the destruction itself waits for the end of the frame.
        child->SetActive(false);
        Platform::Engine::Destroy(child);
    }
}

void TrainingGauge::On() {
    if (m_parts.onImage)
        m_parts.onImage->GetGameObject().SetActive(true);
}

void TrainingGauge::Off() {
    if (m_parts.onImage)
        m_parts.onImage->GetGameObject().SetActive(false);
}

bool TrainingGauge::IsOn() const {
    return m_parts.onImage && m_parts.onImage->GetGameObject().ActiveSelf();
}

void TrainingGaugeList::Init() {
    m_gaugeList.clear();
    // This order decides which segment lights first: with five on the left, a count of 7 lights
    // all of those and two on the right.
    Collect(m_parts.gaugeLeft, m_gaugeList);
    Collect(m_parts.gaugeRight, m_gaugeList);
}

void TrainingGaugeList::SetGauge(std::int32_t gaugeCount) {
    Light(m_gaugeList, gaugeCount);
}

void EnemyHpGaugeList::Init(std::int32_t enemyMaxHp) {
    Clear();
    // A null content ends the loop before its first pass, as does a maximum of zero or less.
    for (std::int32_t i = 0; i < enemyMaxHp && m_parts.content; ++i) {
        Platform::Engine::GameObject* segment =
            Platform::Engine::Templates::Instantiate(m_parts.gauge, m_parts.content);
        if (auto* gauge = segment ? segment->GetComponent<TrainingGauge>() : nullptr)
            m_gaugeList.push_back(gauge);
    }
    if (m_parts.canvasGroup)
        m_parts.canvasGroup->SetAlpha(0);
}

void EnemyHpGaugeList::Clear() {
    // The pointers go before the segments they refer to, so SetGauge can't reach a segment that is
    // being destroyed.
    m_gaugeList.clear();
    if (!m_parts.content)
        return;
    DestroyChildren(*m_parts.content);
}

void EnemyHpGaugeList::SetGauge(std::int32_t gaugeCount) {
    Light(m_gaugeList, gaugeCount);
}

Platform::Engine::OwnedTask<void> EnemyHpGaugeList::Show() {
    Platform::UI::CanvasGroup* group = m_parts.canvasGroup;
    Platform::Engine::OwnedTask<void> fade = Common::Tween(*this, FADE_TIME, [group](float t) {
        if (group)
            group->SetAlpha(Common::Progress(t, FADE_TIME));
    });
    co_await fade;
}

Platform::Engine::OwnedTask<void> EnemyHpGaugeList::Hide() {
    Platform::UI::CanvasGroup* group = m_parts.canvasGroup;
    Platform::Engine::OwnedTask<void> fade = Common::Tween(*this, FADE_TIME, [group](float t) {
        if (group)
            group->SetAlpha(1 - Common::Progress(t, FADE_TIME));
    });
    co_await fade;
}

void TrainingSpeech::Init() {
    if (m_parts.canvasGroup)
        m_parts.canvasGroup->SetAlpha(0);
}

void TrainingSpeech::SetText(const std::string& text) {
    if (m_parts.speechText)
        m_parts.speechText->SetText(text);
}

void TrainingSpeech::Show() {
    if (m_parts.canvasGroup)
        m_parts.canvasGroup->SetAlpha(1);
}

void TrainingSpeech::Hide() {
    if (m_parts.canvasGroup)
        m_parts.canvasGroup->SetAlpha(0);
}

bool TrainingSpeech::IsShown() const {
    return m_parts.canvasGroup && m_parts.canvasGroup->Alpha() > 0;
}

}  // namespace VRDA::UI::Scene::Training::TRA002::UI
