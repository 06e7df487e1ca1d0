/*
 * Plays one-shot skeleton animations as routines that finish with the animation; one shows its
 * progress in a flag, the other removes its own object.
 */
#include "ui/scene/battle/bat002/effect/BuffEffect.h"

#include "platform/engine/GameObject.h"
#include "ui/scene/battle/bat002/effect/EffectWaits.h"

namespace VRDA::UI::Scene::Battle::BAT002::Effect {

Platform::Engine::Routine BuffEffect::Play(BuffStatus status) {
    IsPlaying = true;
    co_yield PlayOnceAndWait(m_effectSkeleton, 0,
                             status == BuffStatus::Down ? STATUS_DOWN_ANIME_NAME : STATUS_UP_ANIME_NAME);
    IsPlaying = false;
}

Platform::Engine::Routine SkillActEffect::Play(bool isSspAct) {
    co_yield PlayOnceAndWait(m_skeleton, 0, isSspAct ? SSP_ACT_ANIME_NAME : SKILL_ACT_ANIME_NAME);
    // Has to follow the wait, so the holder outlasts its animation.
    Platform::Engine::Destroy(&GetGameObject());
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
