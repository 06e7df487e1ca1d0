/*
 * Shows one friendship gain: Init fills the texts and hides the widget, Show fades it in while its
 * light rises from below, and afterwards the widget bobs on a sine. Init has to run first, because
 * it records the resting height that the bob swings around. Parts that are null are passed over,
 * so a widget may lack some of them.
 */
#include "ui/scene/training/tra003/ui/ResultIntimacy.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/ScaledMotion.h"

namespace VRDA::UI::Scene::Training::TRA003::UI {

using Utility::StringUtility;

void ResultIntimacy::Init(std::int32_t intimacy, std::int32_t bonusIntimacy) {
    // Read while the widget is at rest; taken in the middle of a bob it would shift the centre of
    // the swing.
    m_originY = GetGameObject().GetTransform().LocalPosition().y;
    if (m_parts.intimacyText)
        m_parts.intimacyText->SetText(StringUtility::ConvertNumToCommaSeparatedNum(intimacy));
    if (m_parts.bonusText)
        m_parts.bonusText->SetText(
            bonusIntimacy >= 1 ? "(" + StringUtility::ConvertNumToCommaSeparatedNum(bonusIntimacy) + ")"
                               : std::string());
    // Zero or less hides the icon, in step with the bonus text, which is emptied for the same
    // values.
    if (m_parts.bonusImage)
        m_parts.bonusImage->GetGameObject().SetActive(bonusIntimacy > 0);
    if (m_parts.canvasGroup)
        m_parts.canvasGroup->SetAlpha(0);
    if (m_parts.effect)
        m_parts.effect->GetGameObject().SetActive(false);
}

Platform::Engine::OwnedTask<void> ResultIntimacy::Show() {
    Platform::Animation::SkeletonGraphic* effect = m_parts.effect;
    if (effect) {
        Platform::Engine::Transform& place = effect->GetGameObject().GetTransform();
        place.SetLocalPosition({0, EFFECT_START_Y, 0});
        effect->GetGameObject().SetActive(true);
        if (effect->IsValid())
            effect->State().SetAnimation(0, EFFECT_ANIM_NAME, true);
    }
    Platform::UI::CanvasGroup* group = m_parts.canvasGroup;
    Platform::Engine::OwnedTask<void> fade =
        Common::Tween(*this, SHOW_CLOSENESS_DURATION, [group, effect](float t) {
            const float p = Common::Progress(t, SHOW_CLOSENESS_DURATION);
            if (group)
                group->SetAlpha(p);
            if (effect) {
                Platform::Engine::Transform& place = effect->GetGameObject().GetTransform();
                Platform::Engine::Vector3 at = place.LocalPosition();
                // Runs from -50 to 0 as p goes from 0 to 1: p = 0.5 gives -25.
                at.y = EFFECT_START_Y * (1 - p);
                place.SetLocalPosition(at);
            }
        });
    co_await fade;
    // Started only after the fade and not awaited: the bob has no end, so awaiting it would keep
    // Show from finishing.
    Platform::Engine::OwnedTask<void> bob = PlayHeartAnimation();
    (void)bob;
}

Platform::Engine::OwnedTask<void> ResultIntimacy::PlayHeartAnimation() {
    float elapsed = 0;
    while (true) {
        elapsed += Platform::Engine::Time::DeltaTime();
        // A full period ends where the sine began, at zero, so restarting there joins the swings
        // and keeps elapsed small.
        if (elapsed >= HEART_PERIOD)
            elapsed = 0;
        Platform::Engine::Transform& place = GetGameObject().GetTransform();
        Platform::Engine::Vector3 at = place.LocalPosition();
        // At 0.5 seconds the sine is 1 and the widget stands 10 above m_originY; at 1.5 seconds it
        // stands 10 below.
        at.y = m_originY + HEART_AMPLITUDE * std::sin(2 * std::numbers::pi_v<float> * elapsed / HEART_PERIOD);
        place.SetLocalPosition(at);
        Platform::Engine::OwnedTask<void> frame = Common::OneFrame(*this);
        co_await frame;
    }
}

}  // namespace VRDA::UI::Scene::Training::TRA003::UI
