/*
 * Shows the ready call: after a short delay it starts the sound, puts the call's prefab under this
 * object and waits for its animation, so a routine that waits on Play goes on only afterwards.
 */
#include "ui/scene/battle/bat002/effect/ReadyFight.h"

#include "platform/engine/GameObject.h"
#include "ui/scene/battle/bat002/effect/EffectWaits.h"
#include "ui/shell/defines/FightConstant.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Battle::BAT002::Effect {

Platform::Engine::Routine ReadyFight::Play() {
    co_yield Platform::Engine::Wait::Seconds(READY_FIGHT_DELAY);
    GetGameObject().SetActive(true);
    Project::SceneRoot& root = *Project::SceneRoot::I();
    root.Sound()->PlaySe(root.Asset()->GetAudioClipFromCache(Project::SoundManager::FIGHT_START_SE_NAME),
                         false);
    Platform::Engine::GameObject* call = root.Asset()->InstantiatePrefab(
        Defines::FightConstant::UI_EFFECT_READY_FIGHT, &GetGameObject(), false);
    // Without an instance the routine ends here, with the sound already requested and this object
    // left active.
    if (call == nullptr)
        co_return;
    call->SetActive(true);
    co_yield PlayOnceAndWait(SkeletonOf(call), 0, Defines::FightConstant::ANIM_NAME_EFFECT);
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
