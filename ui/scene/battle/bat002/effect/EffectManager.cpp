/*
 * Runs a fight's visual and sound effects as routines over the pieces held in m_parts, which
 * SetParts has to fill before Init or a routine reads them. The start sequence pieces serve once:
 * each is played, destroyed and set to null, so a later call passes it over. An attack goes
 * through a chain: CreateBattleAttackEffect returns a skeleton, PlayAttackEffectAnimation starts
 * it and returns the track entry, GetAttackEffectHitNum counts its hits, GetHitDamageList splits
 * the damage over them, and SetEventAttackEffect ties the entry's events to sounds, shakes and the
 * attacker's callbacks. Raw pointers passed to a routine must stay valid until it ends, not just
 * during the call.
 */
#include "ui/scene/battle/bat002/effect/EffectManager.h"

#include <algorithm>

#include "infrastructure/data/fight/BuffData.h"
#include "infrastructure/data/fight/FightData.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "ui/scene/battle/bat002/battle/BattleManager.h"
#include "ui/scene/battle/bat002/effect/BuffEffect.h"
#include "ui/scene/battle/bat002/effect/EffectWaits.h"
#include "ui/scene/battle/bat002/effect/Fade.h"
#include "ui/scene/battle/bat002/effect/KOEffect.h"
#include "ui/scene/battle/bat002/effect/ReadyFight.h"
#include "ui/scene/battle/bat002/effect/SkillCutIn.h"
#include "ui/scene/battle/bat002/effect/StartPerform.h"
#include "ui/scene/battle/bat002/ui/BattleFieldRoot.h"
#include "ui/scene/battle/bat002/ui/BattleStage.h"
#include "ui/scene/battle/bat002/ui/CutInLayers.h"
#include "ui/scene/battle/bat002/ui/FighterStatusView.h"
#include "ui/scene/battle/bat002/ui/MiniCharacter.h"
#include "ui/scene/battle/bat002/ui/PlayerEffectLayers.h"
#include "ui/scene/battle/bat002/ui/UIManager.h"
#include "ui/scene/battle/bat002/ui/YellButton.h"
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

// The instance is dereferenced unchecked, so the scene root must exist before any effect here
// loads an asset or plays a sound.
Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

using Position = Domain::Fight::Position::IType;

// A null fade ends the routine at once, which lets the callers hand over optional parts unchecked.
// stayActive counts only for a fade out.
Platform::Engine::Routine PlayFade(Fade* fade, bool isFadeIn, float duration, bool stayActive) {
    if (fade == nullptr)
        co_return;
    if (isFadeIn)
        co_yield fade->FadeIn(duration);
    else
        co_yield fade->FadeOut(duration, stayActive);
}

// shown is passed on unchanged: true turns the skip button and the black mask on, false turns them
// off. The performance and the skill cut-ins pass true, the buffs and the ready call false.
void HideStartControls(UI::UIManager* uiManager, bool shown) {
    if (uiManager == nullptr)
        return;
    uiManager->SetActiveSkipButton(shown);
    uiManager->SetActiveBlackMask(shown);
}

}  // namespace

// Hands the sp cut-in layer the stage's attack data by position, so both parts must be set before
// this runs. Without a stage the layer is still initialised, but gets no map.
void EffectManager::Init() {
    if (m_parts.spCutInLayer == nullptr)
        return;
    m_parts.spCutInLayer->Init();
    if (m_parts.battleStage != nullptr)
        m_parts.spCutInLayer->SetSpAttackResourceMap(m_parts.battleStage->SpAttackDataByPosition());
}

// Shows the skip button and mask and hides the battle UI while the performance runs. The battle UI
// is not turned back on here.
Platform::Engine::Routine EffectManager::PlayPerform(
    UI::UIManager* uiManager, const Infrastructure::Data::Fight::FightData* fightData) {
    HideStartControls(uiManager, true);
    if (uiManager != nullptr)
        uiManager->SetActiveBattleUI(false);
    if (m_parts.startPerform != nullptr) {
        co_yield m_parts.startPerform->Play(this, fightData);
        Platform::Engine::Destroy(&m_parts.startPerform->GetGameObject());
        // Cleared because the object is gone after Destroy; a second call then skips straight to
        // the unloading.
        m_parts.startPerform = nullptr;
    }
    // Unloading waits until the performance has ended and its object is destroyed. It also runs
    // when there was no performance to play.
    Root().Asset()->Unload(FightConstant::UI_EFFECT_PERFORM_BG);
    Root().Asset()->Unload(FightConstant::UI_EFFECT_VS);
}

// Plays one cut-in after another for the player's leader, second and third fighter. Without fight
// data or its resources the list stays empty, and the cut-in object is destroyed unplayed.
Platform::Engine::Routine EffectManager::PlaySkillCutIn(
    UI::UIManager* uiManager, const Infrastructure::Data::Fight::FightData* fightData) {
    HideStartControls(uiManager, true);
    if (uiManager != nullptr)
        uiManager->SetActiveBattleUI(false);
    if (m_parts.skillCutIn == nullptr)
        co_return;
    struct CutIn {
        // Points into the fighter's resource record without owning it, so the fight data must
        // outlive the whole sequence.
        const Record::SkillCutInData* data = nullptr;
        Infrastructure::Data::Card::CardData::Attribute attribute{};
    };
    std::vector<CutIn> cutIns;
    if (fightData != nullptr && fightData->FightResources()) {
        for (const auto position : {Position::PlayerLeader, Position::PlayerSecond, Position::PlayerThird}) {
            const auto* record = fightData->FightResources()->m_fighterResourceData().Find(position);
            const auto* fighter = fightData->PlayerFighters().Find(position);
            // A position without a record or fighter still gets an entry, with null data or a
            // default attribute. The list therefore keeps its three places, and Play has to accept
            // null data.
            CutIn cutIn;
            if (record != nullptr && *record)
                cutIn.data = (*record)->SkillCutIn().get();
            if (fighter != nullptr)
                cutIn.attribute = fighter->Attribute();
            cutIns.push_back(cutIn);
        }
    }
    // The two flags mark the first and the last cut-in. With three entries the calls get
    // true/false, false/false and false/true; a single entry would get true for both.
    for (std::size_t i = 0; i < cutIns.size(); ++i)
        co_yield m_parts.skillCutIn->Play(this, i == 0, i + 1 == cutIns.size(), cutIns[i].data,
                                          cutIns[i].attribute);
    Platform::Engine::Destroy(&m_parts.skillCutIn->GetGameObject());
    m_parts.skillCutIn = nullptr;
}

// Starts the buff effects of all buffed fighters side by side, updates their status views and ends
// after the last effect has stopped playing. Without fight data or an active buff it ends before
// any sound.
Platform::Engine::Routine EffectManager::PlaySkillActivate(
    UI::UIManager* uiManager, const Infrastructure::Data::Fight::FightData* fightData) {
    HideStartControls(uiManager, false);
    if (fightData == nullptr)
        co_return;
    using Buff = Infrastructure::Data::Fight::BuffData;
    // Holds shared pointers, so the buffs stay alive over the frames this routine waits, whatever
    // happens to the fighters' own references.
    std::vector<std::pair<Position, std::shared_ptr<const Buff>>> buffs;
    const auto collect = [&buffs](const auto& fighters) {
        for (const auto& [position, fighter] : fighters) {
            // Fighters with no buff, or one with status None, are left out here, which is what
            // makes the empty check below mean that there is nothing to show.
            if (fighter.Buff() && fighter.Buff()->Status() != Buff::BuffStatus::None)
                buffs.emplace_back(position, fighter.Buff());
        }
    };
    collect(fightData->PlayerFighters());
    collect(fightData->EnemyFighters());
    if (buffs.empty())
        co_return;
    // Played once for the whole group, before the loop, so several buffs do not stack the same
    // sound.
    Root().Sound()->PlaySe(Root().Asset()->GetAudioClipFromCache(Project::SoundManager::FIGHT_BUFF_SE_NAME),
                           false);
    std::vector<BuffEffect*> holders;
    for (const auto& [position, buff] : buffs) {
        Platform::Engine::GameObject* parent =
            m_parts.battleStage != nullptr ? m_parts.battleStage->GetEffectParent(position) : nullptr;
        if (parent != nullptr && Platform::Engine::Templates::Contains(m_parts.buffEffectTemplate)) {
            Platform::Engine::GameObject* holder =
                Platform::Engine::Templates::Instantiate(m_parts.buffEffectTemplate, parent);
            holder->SetActive(true);
            // The template must carry a BuffEffect. A holder without one is destroyed right away,
            // since it would never enter holders and so never be cleaned up below.
            if (auto* effect = holder->GetComponent<BuffEffect>()) {
                effect->SetSkeleton(SkeletonOf(
                    Root().Asset()->InstantiatePrefab(FightConstant::EFFECT_BUFF_ID, holder, false)));
                holders.push_back(effect);
                // Started without waiting, so the effects overlap instead of queueing up. Play
                // must set IsPlaying before its first wait: the loop below checks it in this same
                // frame and destroys a holder that is not playing.
                effect->StartCoroutine(effect->Play(buff->Status()));
            } else {
                Platform::Engine::Destroy(holder);
            }
        }
        // The status view is updated even if no effect could be built for the position, so the
        // displayed buff does not depend on the template or the stage.
        if (uiManager != nullptr) {
            if (UI::FighterStatusView* view = uiManager->GetFighterStatusView(position))
                view->SetBuff(*buff);
        }
    }
    // Each frame destroys the holders that have finished and drops them from the list in the same
    // step, so no destroyed effect is asked again. Effects of different length thus vanish one by
    // one, and the longest sets the duration.
    while (!holders.empty()) {
        std::erase_if(holders, [](BuffEffect* effect) {
            if (effect->IsPlaying)
                return false;
            Platform::Engine::Destroy(&effect->GetGameObject());
            return true;
        });
        co_yield Wait::NextFrame();
    }
}

// Ends the start sequence: the skip button and mask go off before the ready call plays. The asset
// is unloaded last, also when the ready call was missing or already used.
Platform::Engine::Routine EffectManager::PlayReadyFight(UI::UIManager* uiManager) {
    HideStartControls(uiManager, false);
    if (m_parts.readyFight != nullptr) {
        co_yield m_parts.readyFight->Play();
        Platform::Engine::Destroy(&m_parts.readyFight->GetGameObject());
        m_parts.readyFight = nullptr;
    }
    Root().Asset()->Unload(FightConstant::UI_EFFECT_READY_FIGHT);
}

// Starts the effect and returns without waiting. Nothing here keeps the holder after that, so a
// caller cannot stop the effect through this class.
void EffectManager::PlaySkillActEffect(Platform::Engine::GameObject* target, bool isActSsp) {
    if (target == nullptr || !Platform::Engine::Templates::Contains(m_parts.skillActEffectTemplate))
        return;
    Platform::Engine::GameObject* holder =
        Platform::Engine::Templates::Instantiate(m_parts.skillActEffectTemplate, target);
    auto* effect = holder->GetComponent<SkillActEffect>();
    // The coroutine is started on the effect itself, so the holder has to be active in the
    // hierarchy. Under an inactive target it is destroyed instead of being left behind unplayed.
    if (effect == nullptr || !holder->ActiveInHierarchy()) {
        Platform::Engine::Destroy(holder);
        return;
    }
    effect->SetSkeleton(
        SkeletonOf(Root().Asset()->InstantiatePrefab(FightConstant::EFFECT_SKILL_INVOKE_ID, holder, false)));
    effect->StartCoroutine(effect->Play(isActSsp));
}

// Both arguments are taken by value and moved into the layer, so the routine does not rely on the
// caller's objects after its first wait. Without a layer only the sound plays.
Platform::Engine::Routine EffectManager::PlaySPCutInEffect(AttackResult result,
                                                           Record::SpAttackData spAttackData) {
    Root().Sound()->PlaySe(Root().Asset()->GetAudioClipFromCache(Project::SoundManager::FIGHT_CUT_IN_SE_NAME),
                           false);
    if (m_parts.spCutInLayer != nullptr)
        co_yield m_parts.spCutInLayer->Play(std::move(result), std::move(spAttackData));
}

Platform::Engine::Routine EffectManager::PlaySSPCutInEffect(AttackResult result,
                                                            Record::SspAttackData sspAttackData) {
    // Not waited for: the battle UI fades out while the cut-in already runs. It is not faded in
    // again here, so that is left to whoever runs this.
    StartCoroutine(FadeBattleUI(false, SSP_UI_FADE_DURATION));
    Root().Sound()->PlaySe(
        Root().Asset()->GetAudioClipFromCache(Project::SoundManager::FIGHT_CUT_IN_MAX_SP_SE_NAME), false);
    if (m_parts.sspCutInLayer != nullptr)
        co_yield m_parts.sspCutInLayer->Play(std::move(result), std::move(sspAttackData));
}

// pos is local to target. The caller receives the skeleton, which may sit deeper in the instance,
// and uses InstanceRoot to find the object to destroy. The instance is not entered in
// m_playingBattleEffectList here.
Platform::Animation::SkeletonGraphic* EffectManager::CreateBattleAttackEffect(
    const std::string& templateId, Platform::Engine::GameObject* target, Platform::Engine::Vector3 pos,
    const AttackResult& result) {
    Platform::Engine::GameObject* instance = Root().Asset()->InstantiatePrefab(templateId, target, false);
    if (instance == nullptr)
        return nullptr;
    auto* skeleton = instance->GetComponentInChildren<Platform::Animation::SkeletonGraphic>(true);
    // An instance without a usable skeleton is destroyed before returning null, so a null result
    // leaves nothing under target to clean up.
    if (skeleton == nullptr || !skeleton->IsValid()) {
        Platform::Engine::Destroy(instance);
        return nullptr;
    }
    instance->GetTransform().SetLocalPosition(pos);
    // Effects are mirrored for enemy attackers through a negative x scale. With a result scale of
    // 1.5, a player's effect gets x 1.5 and an enemy's x -1.5, both with y 1.5.
    const float side = Domain::Fight::Position::IsPlayer(result.Attacker().Position()) ? 1.0f : -1.0f;
    instance->GetTransform().SetLocalScale({side * result.Scale(), result.Scale(), 0});
    // Effects lie over the fighters' tap areas and must not take their taps.
    skeleton->SetRaycastTarget(false);
    return skeleton;
}

// Climbs from the skeleton's object until the next step up would be parent. If parent is not among
// the ancestors, the climb ends at the topmost object, so pass the same target the effect was
// created under.
Platform::Engine::GameObject* EffectManager::InstanceRoot(Platform::Animation::SkeletonGraphic& skeleton,
                                                          Platform::Engine::GameObject* parent) {
    Platform::Engine::GameObject* object = &skeleton.GetGameObject();
    while (object->Parent() != nullptr && object->Parent() != parent)
        object = object->Parent();
    return object;
}

// Null means an invalid skeleton or one without animations; the other functions for the entry
// differ here, as SetEventAttackEffect accepts null but GetAttackEffectHitNum needs a reference.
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

// Counts the events with the same exact name the handler in SetEventAttackEffect tests, so for one
// full play the count equals the number of hitEvent calls.
std::int32_t EffectManager::GetAttackEffectHitNum(const TrackEntry& anime) {
    if (anime.animation == nullptr)
        return 0;
    return static_cast<std::int32_t>(
        std::count_if(anime.animation->events.begin(), anime.animation->events.end(),
                      [](const EventData& event) { return event.name == "hit"; }));
}

// The parts always add up to damage, with the division's remainder on the last hit: 100 over 3
// hits gives 33, 33, 34, and 2 over 3 gives 0, 0, 2. No hits gives an empty list, so check before
// indexing.
std::vector<std::int32_t> EffectManager::GetHitDamageList(std::int32_t hitNum, std::int32_t damage) {
    if (hitNum <= 0)
        return {};
    std::vector<std::int32_t> parts(static_cast<std::size_t>(hitNum), damage / hitNum);
    parts.back() += damage % hitNum;
    return parts;
}

// Replaces the entry's event handler. The handler captures this, so the manager must outlive the
// entry's events. Any of the callbacks may be empty.
void EffectManager::SetEventAttackEffect(const std::shared_ptr<TrackEntry>& anime, SkillNumber skillNumber,
                                         std::function<void(std::int32_t)> hitEvent,
                                         std::function<void()> damagePozeEvent,
                                         std::function<void()> damageMoveEvent) {
    if (anime == nullptr)
        return;
    // Shared, because the handler is stored as a copyable function: all copies go on with one
    // count instead of each starting from zero.
    auto counter = std::make_shared<std::int32_t>(0);
    anime->event = [this, skillNumber, counter, hitEvent = std::move(hitEvent),
                    damagePozeEvent = std::move(damagePozeEvent),
                    damageMoveEvent = std::move(damageMoveEvent)](TrackEntry& entry, const EventData& event) {
        // Read at each event and not captured, so the handler follows a later SetParts.
        UI::BattleFieldRoot* field = m_parts.battleFieldRoot;
        if (event.name == "se") {
            const auto& fightData = Root().App()->FightCache().FightData();
            const std::string* se = nullptr;
            // The event's integer is the key into the fight's sound map. A missing map and an
            // unknown key both end in the log line below, and the effect plays on without the
            // sound.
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
                // Skill1 and Skill2 shake with the sp values and true as the last argument,
                // Normal1 and Normal2 do not shake, and the remaining skills use the plain values.
                // A "quake" event shakes with the plain values whatever the skill.
                if (skillNumber == Skill::Skill1 || skillNumber == Skill::Skill2)
                    field->StartCoroutine(field->Quake(SP_QUAKE_DURATION, SP_QUAKE_MAGNITUBE, true));
                else if (skillNumber != Skill::Normal1 && skillNumber != Skill::Normal2)
                    field->StartCoroutine(field->Quake(QUAKE_DURATION, QUAKE_MAGNITUBE, false));
            }
            if (hitEvent)
                hitEvent(*counter);
            // Raised after the callback, so hits are numbered from 0 and the number can index the
            // list from GetHitDamageList. With three hits the callback sees 0, 1 and 2.
            ++*counter;
        } else if (event.name == "quake") {
            if (field != nullptr)
                field->StartCoroutine(field->Quake(QUAKE_DURATION, QUAKE_MAGNITUBE, false));
        } else if (event.name == "bg") {
            // For a white background the event's integer is the number of frames to hold it, not a
            // time in seconds.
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

Platform::Engine::Routine EffectManager::FadeBlackBg(bool isFadeIn, float duration) {
    co_yield PlayFade(m_parts.blackBgFade, isFadeIn, duration, false);
}

Platform::Engine::Routine EffectManager::MoveCamera(Platform::Engine::Vector3 pos, float scale,
                                                    float duration) {
    if (m_parts.battleFieldRoot != nullptr)
        co_yield m_parts.battleFieldRoot->NewMove(pos, scale, duration);
}

Platform::Engine::Routine EffectManager::FadeWhiteScreen(bool isFadeIn, float duration) {
    co_yield PlayFade(m_parts.whiteScreenFade, isFadeIn, duration, false);
}

void EffectManager::ResetCamera(bool isLastAttack) {
    if (m_parts.battleFieldRoot != nullptr)
        m_parts.battleFieldRoot->Reset(isLastAttack);
}

Platform::Engine::Routine EffectManager::FadeBattleUI(bool isFadeIn, float duration) {
    // Faded out, the controls stay active, transparent and not interactable.
    co_yield PlayFade(m_parts.battleUiFade, isFadeIn, duration, true);
}

// A flash without transitions: both fades have duration 0, so the screen turns white at once,
// holds and is then switched off.
Platform::Engine::Routine EffectManager::FadeWhiteOut(float waitFrame) {
    if (m_parts.whiteOutFade == nullptr)
        co_return;
    co_yield m_parts.whiteOutFade->FadeIn(0);
    // Counts frames, so the length follows the frame rate: a value of 3 waits three times. Zero or
    // less skips the wait.
    for (float frames = 0; frames < waitFrame; ++frames)
        co_yield Wait::NextFrame();
    co_yield m_parts.whiteOutFade->FadeOut(0, false);
}

void EffectManager::PlayYellButtonEffect() {
    if (m_parts.menuGroup == nullptr)
        return;
    m_parts.menuGroup->PlayYellButtonEffect();
    m_parts.menuGroup->PlayYellEffect();
}

// battleManager must not be null, while uiManager and character may be. Without them view is null,
// no serif plays, and PlayYellMaxEffect receives the null view.
Platform::Engine::Routine EffectManager::PlayYellEffect(Battle::BattleManager* battleManager,
                                                        UI::UIManager* uiManager,
                                                        UI::MiniCharacter* character) {
    // Waits out a pause that is already on before taking its own, since the Resume at the end
    // could otherwise cut that other pause short.
    while (battleManager->IsPause)
        co_yield Wait::NextFrame();
    UI::FighterStatusView* view = uiManager != nullptr && character != nullptr
                                      ? uiManager->GetFighterStatusView(character->FighterPosition())
                                      : nullptr;
    // Started before the pause and not waited for, so it runs beside the yell effect. A non-null
    // view implies a non-null character, which makes the dereference here valid.
    if (m_parts.playerSerifEffectLayer != nullptr && view != nullptr)
        StartCoroutine(m_parts.playerSerifEffectLayer->PlaySerif(
            view, Domain::Fight::Position::Value(character->FighterPosition())));
    battleManager->Pause();
    if (m_parts.playerYellMaxEffectLayer != nullptr)
        co_yield m_parts.playerYellMaxEffectLayer->PlayYellMaxEffect(view);
    battleManager->Resume();
}

// The flag keeps a second knock-out from starting while one runs; such a call ends at once. It is
// set before the first wait and cleared only at the very end, so stopping this routine midway
// leaves it set until SetIsPlayingKOEffect(false).
Platform::Engine::Routine EffectManager::PlayKO() {
    if (m_isPlayingKOEffect)
        co_return;
    m_isPlayingKOEffect = true;
    if (m_parts.battleStage != nullptr) {
        for (UI::MiniCharacter* character : m_parts.battleStage->GetAllCharacter())
            character->SlowMotion();
    }
    if (m_parts.koEffect != nullptr) {
        m_parts.koEffect->GetGameObject().SetActive(true);
        co_yield m_parts.koEffect->Play(m_parts.battleUiFade);
    }
    // Play undoes the SlowMotion from above. The characters are fetched again because frames have
    // passed since the first loop.
    if (m_parts.battleStage != nullptr) {
        for (UI::MiniCharacter* character : m_parts.battleStage->GetAllCharacter())
            character->Play();
    }
    m_isPlayingKOEffect = false;
}

// The list holds plain pointers, so an effect destroyed elsewhere must be taken off it first.
// Clearing it also makes ExistsBattleEffect return false.
void EffectManager::ClearBattleEffects() {
    for (Platform::Engine::GameObject* effect : m_playingBattleEffectList)
        Platform::Engine::Destroy(effect);
    m_playingBattleEffectList.clear();
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
