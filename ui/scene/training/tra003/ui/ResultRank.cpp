/*
 * Animates one rank widget from the status before a gain to the status after it. Init turns both
 * statuses into a gauge plan and sets the starting look; PlayGaugeAnimation then fades in the
 * experience, runs the number and the bar side by side and finally reveals what the next rank
 * needs. The bar reports rank-ups through a callback, which raises the shown rank, tells the
 * registered listener and pops the badge with its light. Init must come before the animation,
 * because the plan and the gain are read from members.
 */
#include "ui/scene/training/tra003/ui/ResultRank.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/ScaledMotion.h"
#include "ui/scene/training/tra003/ui/RankGauge.h"

namespace VRDA::UI::Scene::Training::TRA003::UI {
namespace {

using Utility::StringUtility;

// These three helpers accept null, so the animations need not test each optional part.
void SetText(Platform::UI::Text* text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

void SetAlpha(Platform::UI::CanvasGroup* group, float alpha) {
    if (group)
        group->SetAlpha(alpha);
}

void SetScaleY(Platform::UI::Image* image, float y) {
    if (image)
        image->GetGameObject().GetTransform().SetLocalScale({1, y, 1});
}

}  // namespace

void ResultRank::Init(const GaugeStatus& before, const GaugeStatus& after, std::int32_t rankMax,
                      std::int64_t addExp, std::int64_t bonusExp) {
    // Starts at the old rank and grows by one with each reported rank-up: from 4, three reports
    // show 7.
    m_rank = before.Rank();
    SetText(m_parts.rankText, std::to_string(m_rank));
    // Made before the early return below, because widgets without experience groups still fill
    // their bar from it.
    m_plan = GaugePlan::Make(before, after, rankMax);
    if (m_parts.rankGauge)
        m_parts.rankGauge->SetValue(m_plan.startFill);
    if (!m_parts.expGroup)
        return;
    SetAlpha(m_parts.expGroup, 0);
    SetAlpha(m_parts.nextExpGroup, 0);
    SetText(m_parts.addExpText, std::string(ADD_EXP_PREFIX) + "0");
    SetText(m_parts.bonusExpText, bonusExp >= 1
                                      ? "(" + StringUtility::ConvertNumToCommaSeparatedNum(bonusExp) + ")"
                                      : std::string());
    // The remaining experience is shown only below the top rank; at rankMax there is no next rank
    // and the text reads MAX.
    SetText(m_parts.nextExpText, after.Rank() < rankMax
                                     ? StringUtility::ConvertNumToCommaSeparatedNum(after.NextExp())
                                     : std::string(MAX_TEXT));
    m_getExp = addExp;
    if (m_parts.rankUpImage) {
        m_parts.rankUpImage->SetColor({1, 1, 1, 0});
        // Flat as well as transparent, since the pop grows the height and the alpha together.
        SetScaleY(m_parts.rankUpImage, 0);
    }
    if (m_parts.bonusIconImage) {
        SetScaleY(m_parts.bonusIconImage, 0);
        m_parts.bonusIconImage->GetGameObject().SetActive(bonusExp > 0);
    }
}

Platform::Engine::OwnedTask<void> ResultRank::FadeIn(Platform::UI::CanvasGroup* group) {
    // Set at once so the group is hidden before the first step of the tween.
    SetAlpha(group, 0);
    Platform::Engine::OwnedTask<void> fade = Common::Tween(*this, SHOW_EXP_DURATION, [group](float t) {
        SetAlpha(group, Common::Progress(t, SHOW_EXP_DURATION));
    });
    co_await fade;
}

Platform::Engine::OwnedTask<void> ResultRank::PlayGaugeAnimation() {
    // The experience fades in first and the bonus icon grows after it. The growth takes its 0.2
    // seconds even when no icon exists.
    if (m_parts.expGroup) {
        Platform::Engine::OwnedTask<void> fade = FadeIn(m_parts.expGroup);
        co_await fade;
        Platform::UI::Image* icon = m_parts.bonusIconImage;
        Platform::Engine::OwnedTask<void> grow = Common::Tween(*this, SHOW_EXP_DURATION, [icon](float t) {
            SetScaleY(icon, Common::Progress(t, SHOW_EXP_DURATION));
        });
        co_await grow;
    }
    // Not awaited here, so the number climbs while the bar fills instead of before it.
    Platform::Engine::OwnedTask<void> counting = CountUp();
    (void)counting;
    if (m_parts.rankGauge) {
        // The callback captures this widget, so the widget has to outlive the fill.
        Platform::Engine::OwnedTask<void> fill =
            m_parts.rankGauge->AnimaionAddValue(m_plan.addGauge, RANKUP_DURATION, GAUGE_MAX_ANIM_DURATION,
                                                m_plan.isSetNewLevelZero, [this] { OnRankUp(); });
        co_await fill;
    }
    if (m_parts.nextExpGroup) {
        Platform::Engine::OwnedTask<void> fade = FadeIn(m_parts.nextExpGroup);
        co_await fade;
    }
}

Platform::Engine::OwnedTask<void> ResultRank::CountUp() {
    const float total = m_plan.CountUpTime();
    Platform::UI::Text* text = m_parts.addExpText;
    const std::int64_t gain = m_getExp;
    float elapsed = 0;
    while (elapsed < total) {
        // Capped at total so the last step has a factor of exactly 1. With a total of 2 seconds
        // and a gain of 300, half a second shows 75.
        elapsed = std::min(total, elapsed + Platform::Engine::Time::DeltaTime());
        const float shown = elapsed / total * static_cast<float>(gain);
        SetText(text, std::string(ADD_EXP_PREFIX) +
                          StringUtility::ConvertNumToCommaSeparatedNum(static_cast<std::int64_t>(shown)));
        Platform::Engine::OwnedTask<void> frame = Common::OneFrame(*this);
        co_await frame;
    }
}

void ResultRank::OnRankUp() {
    ++m_rank;
    SetText(m_parts.rankText, std::to_string(m_rank));
    if (m_onRankUpCallback)
        m_onRankUpCallback();
    // Not awaited, so the bar's callback returns without waiting for the badge.
    Platform::Engine::OwnedTask<void> pop = PopRankUpBadge();
    (void)pop;
}

void ResultRank::PlayLight() {
    if (m_parts.effectPrefab.empty() || !m_parts.effectRoot)
        return;
    Platform::Engine::GameObject* light =
        Platform::Engine::Templates::Instantiate(m_parts.effectPrefab, m_parts.effectRoot);
    if (!light)
        return;
    light->SetActive(true);
    auto* skeleton = light->GetComponentInChildren<Platform::Animation::SkeletonGraphic>(true);
    // Destroyed here because the completion handler below, which normally removes the light, would
    // never be set.
    if (!skeleton || !skeleton->IsValid()) {
        Platform::Engine::Destroy(light);
        return;
    }
    auto entry = skeleton->State().SetAnimation(0, EFFECT_ANIM_NAME, true);
    // Shared, so the count carries over between calls even if the handler is copied.
    auto passes = std::make_shared<int>(0);
    entry->complete = [light, passes](Platform::Animation::TrackEntry& track) {
        // The first pass makes the count 1, below 2, and the light goes on; the second makes it 2
        // and the light is removed.
        if (static_cast<float>(++*passes) < EFFECT_LOOP_NUM)
            return;
        track.loop = false;
        light->SetActive(false);
        Platform::Engine::Destroy(light);
    };
}

Platform::Engine::OwnedTask<void> ResultRank::PopRankUpBadge() {
    Platform::UI::Image* badge = m_parts.rankUpImage;
    if (badge)
        badge->SetColor({1, 1, 1, 0});
    // Played even without a badge image, since the light depends only on its own parts.
    PlayLight();
    Platform::Engine::OwnedTask<void> pop = Common::Tween(*this, SHOW_RANKUP_DURATION, [badge](float t) {
        if (!badge)
            return;
        const float p = Common::Progress(t, SHOW_RANKUP_DURATION);
        badge->SetColor({1, 1, 1, p});
        SetScaleY(badge, p);
    });
    co_await pop;
}

}  // namespace VRDA::UI::Scene::Training::TRA003::UI
