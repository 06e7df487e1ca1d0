/*
 * Runs the knock-out sequence as one main routine with others beside it. Play waits just for the
 * emblem's two animations, so their length sets the pace, while the fade-out, the front layer and
 * both sounds are started and left to run. IsPlaying turns away a second call during that stretch.
 */
#include "ui/scene/battle/bat002/effect/KOEffect.h"

#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/scene/battle/bat002/effect/EffectWaits.h"
#include "ui/scene/battle/bat002/effect/Fade.h"
#include "ui/shell/defines/FightConstant.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Battle::BAT002::Effect {

Platform::Engine::Routine KOEffect::Play(Fade* uiFadeCanvas) {
    if (IsPlaying)
        co_return;
    Platform::Log::Debug("KOEffect Play");
    IsPlaying = true;
    Project::SceneRoot& root = *Project::SceneRoot::I();
    Platform::Engine::GameObject* emblem = root.Asset()->InstantiatePrefab(
        Defines::FightConstant::UI_EFFECT_KO_ID, m_parts.koEffectRootTarget, false);
    Platform::Engine::GameObject* front = root.Asset()->InstantiatePrefab(
        Defines::FightConstant::UI_EFFECT_KO_FRONT_ID, &GetGameObject(), false);
    // Started, not waited for, so the controls fade while the emblem already plays. Passing false
    // leaves the canvas inactive after the fade, until FadeIn shows it again.
    if (uiFadeCanvas != nullptr)
        StartCoroutine(uiFadeCanvas->FadeOut(UI_FADE_DURATION, false));
    if (front != nullptr)
        StartCoroutine(PlayKOFrontEffect(SkeletonOf(front)));
    root.Sound()->PlaySe(root.Asset()->GetAudioClipFromCache(Project::SoundManager::FIGHT_END_KO_SE_NAME),
                         false);
    root.Sound()->PlaySe(root.Asset()->GetAudioClipFromCache(Project::SoundManager::FIGHT_END_BG_SE_NAME),
                         false);
    co_yield PlayOnceAndWait(SkeletonOf(emblem), 0, KO_EFFECT_IN);
    co_yield PlayOnceAndWait(SkeletonOf(emblem), 0, KO_EFFECT_OUT);
    if (uiFadeCanvas != nullptr)
        StartCoroutine(uiFadeCanvas->FadeIn(UI_FADE_DURATION));
    // The fade-in just started is not waited for and may still be running when the flag drops.
    IsPlaying = false;
    if (emblem != nullptr)
        emblem->SetActive(false);
}

Platform::Engine::Routine KOEffect::PlayKOFrontEffect(Platform::Animation::SkeletonGraphic* koFrontEffect) {
    // This routine switches its layer off itself, because Play neither waits for it nor touches
    // the front object again.
    co_yield PlayOnceAndWait(koFrontEffect, 1, KO_FRONT_ANIME_NAME);
    if (koFrontEffect != nullptr)
        koFrontEffect->GetGameObject().SetActive(false);
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
