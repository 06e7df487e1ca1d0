/*
 * Gives a tap its sound, animation and effect object, and brings the button back to rest.
 * PlayTapEffect starts one PlayEffect per tap and at most one PlayButtonNormalAnime, and the two
 * meet through m_playingEffectObject: the former sets it, the latter polls it until it is null.
 * m_effects holds the running effects so that OnDisable can destroy them.
 */
#include "ui/scene/battle/bat002/ui/YellButton.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/scene/battle/bat002/effect/EffectWaits.h"
#include "ui/shell/defines/FightConstant.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI::Menu {

void YellButton::PlayTapEffect() {
    Project::SceneRoot& root = *Project::SceneRoot::I();
    root.Sound()->PlaySe(root.Asset()->GetAudioClipFromCache(Project::SoundManager::FIGHT_TAP_YELL_SE_NAME),
                         false);
    if (m_parts.animator != nullptr)
        m_parts.animator->Play(TAP_ANIME_NAME);
    // An inactive button gets sound and animator state but no routines.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    // Started first: PlayButtonNormalAnime rests the button as soon as it finds no effect playing.
    StartCoroutine(PlayEffect());
    if (!m_buttonAnimeRoutine.IsRunning())
        m_buttonAnimeRoutine = StartCoroutine(PlayButtonNormalAnime());
}

Platform::Engine::Routine YellButton::PlayEffect() {
    Platform::Engine::GameObject* effect = Project::SceneRoot::I()->Asset()->InstantiatePrefab(
        Defines::FightConstant::UI_EFFECT_YELL_TAP, m_parts.tapEffectRoot, false);
    if (effect == nullptr)
        co_return;
    m_playingEffectObject = effect;
    m_effects.push_back(effect);
    co_yield Effect::PlayOnceAndWait(Effect::SkeletonOf(effect), 0, TAP_EFFECT_ANIME_NAME);
    Remove(effect);
}

Platform::Engine::Routine YellButton::PlayButtonNormalAnime() {
    while (m_playingEffectObject != nullptr)
        co_yield Platform::Engine::Wait::NextFrame();
    if (m_parts.animator != nullptr)
        m_parts.animator->Play(NORMAL_ANIME_NAME);
    m_buttonAnimeRoutine = {};
}

void YellButton::Remove(Platform::Engine::GameObject* effect) {
    m_effects.erase(std::remove(m_effects.begin(), m_effects.end(), effect), m_effects.end());
    // With taps A and B overlapping, the pointer holds B, so the end of A leaves the button in its
    // tap state.
    if (m_playingEffectObject == effect)
        m_playingEffectObject = nullptr;
    Platform::Engine::Destroy(effect);
}

void YellButton::OnDisable() {
    // Remove shrinks m_effects, which ends the loop.
    while (!m_effects.empty())
        Remove(m_effects.back());
    m_buttonAnimeRoutine = {};
}

void YellButton::RegisterClickButtonEvent(std::function<void()> action) {
    if (m_parts.button == nullptr)
        return;
    // The flag is read at the time of the tap, so IsTapYellButton(false) silences listeners
    // already added.
    m_parts.button->OnClick().AddListener([this, action = std::move(action)] {
        if (m_isTapYellButton && action)
            action();
    });
}

void MenuGroup::PlayYellEffect() {
    if (m_parts.yellEffectPraticle != nullptr)
        m_parts.yellEffectPraticle->Play();
}

// Either part may be absent; the other still plays.
void MenuGroup::PlayYellButtonEffect() {
    if (m_parts.yellButtonPraticle != nullptr)
        m_parts.yellButtonPraticle->Play();
    if (m_parts.yellButton != nullptr)
        m_parts.yellButton->PlayTapEffect();
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI::Menu
