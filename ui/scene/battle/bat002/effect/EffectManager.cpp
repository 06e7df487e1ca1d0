#include "ui/scene/battle/bat002/effect/EffectManager.h"

#include <algorithm>

#include "infrastructure/data/fight/FightData.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/scene/battle/bat002/battle/BattleManager.h"
#include "ui/scene/battle/bat002/ui/BattleFieldRoot.h"
#include "ui/scene/battle/bat002/ui/BattleStage.h"
#include "ui/scene/battle/bat002/ui/MiniCharacter.h"
#include "ui/scene/battle/bat002/ui/UIManager.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/defines/FightConstant.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Battle::BAT002::Effect {
namespace {

using Defines::FightConstant;
using Platform::Animation::EventData;
using Platform::Animation::TrackEntry;
namespace Wait = Platform::Engine::Wait;
using Skill = Domain::Fight::SkillNumber;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

void HideStartControls(UI::UIManager* uiManager, bool shown) {
    if (uiManager == nullptr)
        return;
    uiManager->SetActiveSkipButton(shown);
    uiManager->SetActiveBlackMask(shown);
}

}  // namespace

void EffectManager::Init() {}

Platform::Engine::Routine EffectManager::PlayPerform(UI::UIManager* uiManager,
                                                     const Infrastructure::Data::Fight::FightData*) {
    HideStartControls(uiManager, true);
    if (uiManager != nullptr)
        uiManager->SetActiveBattleUI(false);
    Root().Asset()->Unload(FightConstant::UI_EFFECT_PERFORM_BG);
    Root().Asset()->Unload(FightConstant::UI_EFFECT_VS);
    co_return;
}

Platform::Engine::Routine EffectManager::PlaySkillCutIn(UI::UIManager* uiManager,
                                                        const Infrastructure::Data::Fight::FightData*) {
    HideStartControls(uiManager, true);
    if (uiManager != nullptr)
        uiManager->SetActiveBattleUI(false);
    co_return;
}

Platform::Engine::Routine EffectManager::PlaySkillActivate(UI::UIManager* uiManager,
                                                           const Infrastructure::Data::Fight::FightData*) {
    HideStartControls(uiManager, false);
    co_return;
}

Platform::Engine::Routine EffectManager::PlayReadyFight(UI::UIManager* uiManager) {
    HideStartControls(uiManager, false);
    Root().Asset()->Unload(FightConstant::UI_EFFECT_READY_FIGHT);
    co_return;
}

void EffectManager::PlaySkillActEffect(Platform::Engine::GameObject*, bool) {}

Platform::Engine::Routine EffectManager::PlaySPCutInEffect(AttackResult, Record::SpAttackData) {
    Root().Sound()->PlaySe(Root().Asset()->GetAudioClipFromCache(Project::SoundManager::FIGHT_CUT_IN_SE_NAME),
                           false);
    co_return;
}

Platform::Engine::Routine EffectManager::PlaySSPCutInEffect(AttackResult, Record::SspAttackData) {
    StartCoroutine(FadeBattleUI(false, SSP_UI_FADE_DURATION));
    Root().Sound()->PlaySe(
        Root().Asset()->GetAudioClipFromCache(Project::SoundManager::FIGHT_CUT_IN_MAX_SP_SE_NAME), false);
    co_return;
}

Platform::Animation::SkeletonGraphic* EffectManager::CreateBattleAttackEffect(
    const std::string& templateId, Platform::Engine::GameObject* target, Platform::Engine::Vector3 pos,
    const AttackResult& result) {
    Platform::Engine::GameObject* instance = Root().Asset()->InstantiatePrefab(templateId, target, false);
    if (instance == nullptr)
        return nullptr;
    auto* skeleton = instance->GetComponentInChildren<Platform::Animation::SkeletonGraphic>(true);
    if (skeleton == nullptr || !skeleton->IsValid()) {
        Platform::Engine::Destroy(instance);
        return nullptr;
    }
    instance->GetTransform().SetLocalPosition(pos);
    const float side = Domain::Fight::Position::IsPlayer(result.Attacker().Position()) ? 1.0f : -1.0f;
    instance->GetTransform().SetLocalScale({side * result.Scale(), result.Scale(), 0});
    // Effects lie over the fighters' tap areas and must not take their taps.
    skeleton->SetRaycastTarget(false);
    return skeleton;
}

Platform::Engine::GameObject* EffectManager::InstanceRoot(Platform::Animation::SkeletonGraphic& skeleton,
                                                          Platform::Engine::GameObject* parent) {
    Platform::Engine::GameObject* object = &skeleton.GetGameObject();
    while (object->Parent() != nullptr && object->Parent() != parent)
        object = object->Parent();
    return object;
}

std::shared_ptr<TrackEntry> EffectManager::PlayAttackEffectAnimation(
    Platform::Animation::SkeletonGraphic& skeleton, const std::string& animeName) {
    if (!skeleton.IsValid())
        return nullptr;
    const auto& data = skeleton.Data();
    const Platform::Animation::AnimationData* animation = data.FindAnimationExact(animeName);
    if (animation == nullptr) {
        if (data.Animations().empty())
            return nullptr;
        animation = &data.Animations().front();
    }
    return skeleton.State().SetAnimation(0, *animation, false);
}

std::int32_t EffectManager::GetAttackEffectHitNum(const TrackEntry& anime) {
    if (anime.animation == nullptr)
        return 0;
    return static_cast<std::int32_t>(
        std::count_if(anime.animation->events.begin(), anime.animation->events.end(),
                      [](const EventData& event) { return event.name == "hit"; }));
}

std::vector<std::int32_t> EffectManager::GetHitDamageList(std::int32_t hitNum, std::int32_t damage) {
    if (hitNum <= 0)
        return {};
    std::vector<std::int32_t> parts(static_cast<std::size_t>(hitNum), damage / hitNum);
    parts.back() += damage % hitNum;
    return parts;
}

void EffectManager::SetEventAttackEffect(const std::shared_ptr<TrackEntry>& anime, SkillNumber skillNumber,
                                         std::function<void(std::int32_t)> hitEvent,
                                         std::function<void()> damagePozeEvent,
                                         std::function<void()> damageMoveEvent) {
    if (anime == nullptr)
        return;
    auto counter = std::make_shared<std::int32_t>(0);
    anime->event = [this, skillNumber, counter, hitEvent = std::move(hitEvent),
                    damagePozeEvent = std::move(damagePozeEvent),
                    damageMoveEvent = std::move(damageMoveEvent)](TrackEntry& entry, const EventData& event) {
        UI::BattleFieldRoot* field = m_parts.battleFieldRoot;
        if (event.name == "se") {
            const auto& fightData = Root().App()->FightCache().FightData();
            const std::string* se = nullptr;
            if (fightData && fightData->FightResources() && fightData->FightResources()->EffectSeMap())
                se = fightData->FightResources()->EffectSeMap()->Find(event.intValue);
            if (se != nullptr) {
                Root().Sound()->PlaySe(Root().Asset()->GetAudioClipFromCache(*se), false);
            } else {
                Platform::Log::Debug(Platform::Text::Format::Composite(
                    "<color=red>SeMapに存在しないKEYです:{0}\nanime.animation.name:{1}</color>",
                    event.intValue, entry.animation != nullptr ? entry.animation->name : std::string()));
            }
        } else if (event.name == "hit") {
            if (field != nullptr) {
                if (skillNumber == Skill::Skill1 || skillNumber == Skill::Skill2)
                    field->StartCoroutine(field->Quake(SP_QUAKE_DURATION, SP_QUAKE_MAGNITUBE, true));
                else if (skillNumber != Skill::Normal1 && skillNumber != Skill::Normal2)
                    field->StartCoroutine(field->Quake(QUAKE_DURATION, QUAKE_MAGNITUBE, false));
            }
            if (hitEvent)
                hitEvent(*counter);
            ++*counter;
        } else if (event.name == "quake") {
            if (field != nullptr)
                field->StartCoroutine(field->Quake(QUAKE_DURATION, QUAKE_MAGNITUBE, false));
        } else if (event.name == "bg") {
            if (event.stringValue == "white")
                StartCoroutine(FadeWhiteOut(static_cast<float>(event.intValue)));
        } else if (event.name == "damage_poze") {
            if (damagePozeEvent)
                damagePozeEvent();
        } else if (event.name == "damage_move") {
            if (damageMoveEvent)
                damageMoveEvent();
        }
    };
}

Platform::Engine::Routine EffectManager::FadeBlackBg(bool, float) {
    co_return;
}

Platform::Engine::Routine EffectManager::MoveCamera(Platform::Engine::Vector3 pos, float scale,
                                                    float duration) {
    if (m_parts.battleFieldRoot != nullptr)
        co_yield m_parts.battleFieldRoot->NewMove(pos, scale, duration);
}

Platform::Engine::Routine EffectManager::FadeWhiteScreen(bool, float) {
    co_return;
}

void EffectManager::ResetCamera(bool isLastAttack) {
    if (m_parts.battleFieldRoot != nullptr)
        m_parts.battleFieldRoot->Reset(isLastAttack);
}

Platform::Engine::Routine EffectManager::FadeBattleUI(bool, float) {
    co_return;
}

Platform::Engine::Routine EffectManager::FadeWhiteOut(float) {
    co_return;
}

void EffectManager::PlayYellButtonEffect() {}

Platform::Engine::Routine EffectManager::PlayYellEffect(Battle::BattleManager* battleManager, UI::UIManager*,
                                                        UI::MiniCharacter*) {
    while (battleManager->IsPause)
        co_yield Wait::NextFrame();
    battleManager->Pause();
    battleManager->Resume();
}

Platform::Engine::Routine EffectManager::PlayKO() {
    if (m_isPlayingKOEffect)
        co_return;
    m_isPlayingKOEffect = true;
    if (m_parts.battleStage != nullptr) {
        for (UI::MiniCharacter* character : m_parts.battleStage->GetAllCharacter())
            character->SlowMotion();
        for (UI::MiniCharacter* character : m_parts.battleStage->GetAllCharacter())
            character->Play();
    }
    m_isPlayingKOEffect = false;
}

void EffectManager::ClearBattleEffects() {
    for (Platform::Engine::GameObject* effect : m_playingBattleEffectList)
        Platform::Engine::Destroy(effect);
    m_playingBattleEffectList.clear();
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
