/*
 * Runs a fighter's figure through its attacks, flinches and falls, as coroutines driven by
 * skeletal animation events. An attack routine plays the attacker's motion and starts
 * StartHitPhase, which places one effect per target or one for the whole screen; the effect's
 * callbacks then lead to ShowHit, PlayDamage and Release for the targets. Init has to come before
 * an attack, since it fills the attack maps that ChooseEffect reads. Two flags tie the routines
 * together: m_canAction is false while a motion keeps the figure busy, and m_isPauseDamegeMotion
 * lets a target freeze in its flinch until the effect releases it.
 */
#include "ui/scene/battle/bat002/ui/MiniCharacter.h"

#include <algorithm>
#include <vector>

#include "platform/animation/AnimationWaits.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "ui/scene/battle/bat002/battle/BattleManager.h"
#include "ui/scene/battle/bat002/effect/EffectManager.h"
#include "ui/scene/battle/bat002/ui/BattleStage.h"
#include "ui/scene/battle/bat002/ui/UIManager.h"
#include "ui/shell/defines/FightConstant.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {
namespace {

using Defines::FightConstant;
using Domain::Fight::DamageInfo;
using Platform::Animation::EventData;
using Platform::Animation::TrackEntry;
using Platform::Engine::Time;
using Platform::Engine::Vector3;
namespace Wait = Platform::Engine::Wait;
using Skill = Domain::Fight::SkillNumber;

// A skill number that fails both this test and IsSkill is handled by ChooseEffect as the SSP
// attack.
bool IsNormal(Skill::IType skill) {
    return skill == Skill::Normal1 || skill == Skill::Normal2;
}
bool IsSkill(Skill::IType skill) {
    return skill == Skill::Skill1 || skill == Skill::Skill2;
}

void LogMissingEntry(MiniCharacter::Position position, Skill::IType skill) {
    Platform::Log::Debug(
        Platform::Text::Format::Composite("<color=red>Position:{0}:{1}は存在しません。</color>",
                                          Domain::Fight::Position::Value(position), Skill::Value(skill)));
}

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

// A bounded wait for the animation on track 0 to complete, for a routine to yield.
Platform::Engine::Routine WaitMotionEnd(Platform::Animation::SkeletonGraphic* skeleton) {
    // Without a figure there is no motion to wait for, so the calling routine goes straight on.
    if (skeleton == nullptr)
        co_return;
    Platform::Animation::AnimationWait end = Platform::Animation::WaitForCompletion(*skeleton, 0);
    co_yield end.Yield();
}

}  // namespace

void MiniCharacter::Awake() {
    // Moves act on the parent object, not on this one. Its local position at this moment becomes
    // the home that Quake and NewMoveBack return to.
    m_root = GetGameObject().Parent();
    if (m_root != nullptr)
        m_originPos = m_root->GetTransform().LocalPosition();
}

void MiniCharacter::Init(Platform::Engine::GameObject* skeletonDataObject,
                         Infrastructure::Data::Shared<Record> record, std::int32_t hp, std::int32_t power,
                         Position position) {
    // Init may be called before Awake has run. Without the root, SetPosition would do nothing and
    // the home position would stay at zero.
    if (m_root == nullptr)
        Awake();
    if (skeletonDataObject != nullptr) {
        skeletonDataObject->SetParent(&GetGameObject(), false);
        m_skeleton = skeletonDataObject->GetComponentInChildren<Platform::Animation::SkeletonGraphic>(true);
        if (m_skeleton != nullptr)
            m_skeleton->SetRaycastTarget(false);
    }
    // Has to exist before AddPower below, which switches it on if the fighter starts with a full
    // gauge.
    m_sspMaxEffectObject =
        Root().Asset()->InstantiatePrefab(FightConstant::EFFECT_SSP_MAX_ID, &GetGameObject());
    if (m_sspMaxEffectObject != nullptr)
        m_sspMaxEffectObject->SetActive(false);
    // Comes after the skeleton lookup, because SetMotion does nothing while m_skeleton is null.
    Wait();
    m_record = std::move(record);
    if (m_record) {
        for (const auto& attack : m_record->AttackList()) {
            // Null entries are skipped. emplace refuses a key that is already there, so a repeated
            // skill number throws instead of quietly losing the second entry. The maps are not
            // cleared first, so a second Init with the same skill numbers throws as well.
            if (attack && !m_normalAttackDataList.emplace(attack->SkillNumber(), *attack).second)
                throw Platform::InvalidOperationException("a fighter lists a normal attack twice");
        }
        for (const auto& attack : m_record->SpAttackList()) {
            if (attack && !m_spAttackDataList.emplace(attack->SkillNumber(), *attack).second)
                throw Platform::InvalidOperationException("a fighter lists a skill twice");
        }
        m_sspAttackData = m_record->SspAttack();
    }
    m_hp = hp;
    // The starting HP is also the maximum: ApplyDamage clamps to it and HpShare divides by it.
    m_hpMax = hp;
    // Goes through AddPower rather than an assignment, so the starting value is clamped and a full
    // gauge shows its effect at once.
    AddPower(power);
    m_fighterPosition = position;
}

void MiniCharacter::SetMotion(const char* name, bool loop) {
    if (m_skeleton == nullptr || !m_skeleton->IsValid())
        return;
    // A missing motion is logged and the current one keeps running, so a WaitMotionEnd that
    // follows waits on whatever track 0 still plays.
    if (m_skeleton->Data().FindAnimationExact(name) == nullptr) {
        Platform::Log::Debug(
            Platform::Text::Format::Composite("the figure of position {0} has no motion {1}",
                                              Domain::Fight::Position::Value(m_fighterPosition), name));
        return;
    }
    // Track 0 is the one WaitMotionEnd watches and the attack and damage routines hook with
    // GetCurrent(0), so event handlers must be attached after this call.
    m_skeleton->State().SetAnimation(0, name, loop);
}

void MiniCharacter::Wait() {
    // Set apart from the motion, so a fighter without a usable skeleton still becomes ready.
    m_canAction = true;
    SetMotion(FightConstant::ANIM_NAME_WAIT, true);
}

void MiniCharacter::AddPower(std::int32_t power) {
    // A negative amount drains the gauge; the result stays between 0 and the maximum.
    m_power = std::clamp(m_power + power, 0, FightConstant::SPECIAL_SKILL_GAUGE_MAX);
    // This method only switches the effect on. Falling below the maximum does not hide it;
    // PlaySpecialAttack, PlayKnockOut and ForceDown do that.
    if (m_power != FightConstant::SPECIAL_SKILL_GAUGE_MAX || m_sspMaxEffectObject == nullptr)
        return;
    m_sspMaxEffectObject->SetActive(true);
    m_sspMaxEffectObject->SetAsLastSibling();
    auto* effect = m_sspMaxEffectObject->GetComponentInChildren<Platform::Animation::SkeletonGraphic>(true);
    if (effect != nullptr && effect->IsValid() &&
        effect->Data().FindAnimationExact(FightConstant::ANIM_NAME_EFFECT) != nullptr)
        effect->State().SetAnimation(0, FightConstant::ANIM_NAME_EFFECT, true);
}

void MiniCharacter::AddYell(std::int32_t yell) {
    m_yell = std::clamp(m_yell + yell, 0, FightConstant::YELL_GAUGE_MAX);
}

void MiniCharacter::ApplyDamage(std::int32_t damage) {
    // Overkill stops at zero: 30 HP minus 50 damage leaves 0, not -20. The lower bound lets
    // ShowHit test for a fallen target with HP() < 1.
    m_hp = std::clamp(m_hp - damage, 0, m_hpMax);
}

void MiniCharacter::UpdateYellMark(bool show) {
    if (m_parts.yellMark != nullptr)
        m_parts.yellMark->SetActive(show);
}

void MiniCharacter::SetPosition(Vector3 pos) {
    if (m_root != nullptr)
        m_root->GetTransform().SetLocalPosition(pos);
}

void MiniCharacter::Play() {
    if (m_skeleton != nullptr)
        m_skeleton->SetTimeScale(1);
}
void MiniCharacter::Pause() {
    // Freezes the skeleton's motion only. Moves timed by Time::DeltaTime, such as NewMoveBack,
    // carry on.
    if (m_skeleton != nullptr)
        m_skeleton->SetTimeScale(0);
}
void MiniCharacter::SlowMotion() {
    if (m_skeleton != nullptr)
        m_skeleton->SetTimeScale(SLOW_MOTION_TIME_SCALE);
}

bool MiniCharacter::IsMaxYell() const noexcept {
    return m_yell == FightConstant::YELL_GAUGE_MAX;
}

float MiniCharacter::HpShare() const noexcept {
    // The zero check avoids 0/0, which would give NaN and make the comparison in IsHpRow false.
    return m_hpMax == 0 ? 0.0f : static_cast<float>(m_hp) / static_cast<float>(m_hpMax);
}

bool MiniCharacter::IsHpRow() const noexcept {
    // The limit itself counts as low: 30 of 100 HP is 0.3 and passes, 31 does not. A fighter with
    // no maximum HP has share 0 and passes too.
    return HpShare() <= HP_ROW_RATE;
}

Vector3 MiniCharacter::CurrentPosition() const {
    return m_root != nullptr ? m_root->GetTransform().LocalPosition() : Vector3{};
}

void MiniCharacter::ForceIdle() {
    // The figure may be frozen in a flinch. The flag is cleared so that a late animation event
    // cannot freeze it again, and Play restores the time scale, without which the idle loop would
    // stand still.
    m_isPauseDamegeMotion = false;
    Play();
    Wait();
}

void MiniCharacter::ForceDown() {
    if (m_sspMaxEffectObject != nullptr)
        m_sspMaxEffectObject->SetActive(false);
    m_isKnockOutState = true;
    // A fallen figure counts as ready, just as at the end of PlayKnockOut. Unlike that routine,
    // this one plays no voice and starts no fade-out.
    m_canAction = true;
    Play();
    SetMotion(FightConstant::ANIM_NAME_DOWN, false);
}

void MiniCharacter::PlayVoice(const std::string& resourceId, bool useChannel) {
    // An empty id means there is no voice to play, so the cache is not asked for a clip.
    if (resourceId.empty())
        return;
    Root().Sound()->PlayVoice(Root().Asset()->GetAudioClipFromCache(resourceId), useChannel);
}

Platform::Engine::Routine MiniCharacter::PlayNormalAttack(AttackResult result, Scene scene) {
    m_canAction = false;
    SetMotion(result.SkillNumber() == Skill::Normal2 ? FightConstant::ANIM_NAME_ATTACK_2
                                                     : FightConstant::ANIM_NAME_ATTACK_1,
              false);
    // Shared by the handler and any copies of it, so the hit phase starts once even if the motion
    // raises "attack" several times.
    auto started = std::make_shared<bool>(false);
    if (m_skeleton != nullptr && m_skeleton->IsValid()) {
        // SetMotion has just put the attack on track 0, so this entry belongs to it and the
        // handler goes no further than this one motion.
        if (std::shared_ptr<TrackEntry> entry = m_skeleton->State().GetCurrent(0)) {
            entry->event = [this, started, result, scene](TrackEntry&, const EventData& event) {
                if (event.name == "voice") {
                    // A missing entry costs only the voice and a log line; the "attack" event
                    // still starts the hit phase.
                    const auto found = m_normalAttackDataList.find(result.SkillNumber());
                    if (found != m_normalAttackDataList.end())
                        PlayVoice(found->second.AttackVoiceResourceID(), true);
                    else
                        LogMissingEntry(result.Attacker().Position(), result.SkillNumber());
                } else if (event.name == "attack" && !*started) {
                    *started = true;
                    // Runs as its own coroutine, since an event handler cannot yield. The attacker
                    // may therefore be idle again before the effect has finished on its targets.
                    StartCoroutine(StartHitPhase(result, scene));
                }
            };
        }
    }
    co_yield WaitMotionEnd(m_skeleton);
    Wait();
}

Platform::Engine::Routine MiniCharacter::PlaySpecialAttack(AttackResult result, Scene scene) {
    // The full-gauge effect goes out as the attack begins; m_power itself is not changed here.
    if (m_sspMaxEffectObject != nullptr)
        m_sspMaxEffectObject->SetActive(false);
    m_canAction = false;
    Root().Sound()->PlaySe(
        Root().Asset()->GetAudioClipFromCache(Project::SoundManager::FIGHT_SKILL_START_SE_NAME), false);
    const bool isSkill = IsSkill(result.SkillNumber());
    // Holds a copy in the coroutine's frame, so the data stays valid across the yields up to the
    // cut-in.
    std::optional<Record::SpAttackData> skill;
    if (isSkill) {
        const auto found = m_spAttackDataList.find(result.SkillNumber());
        if (found == m_spAttackDataList.end()) {
            LogMissingEntry(result.Attacker().Position(), result.SkillNumber());
            // Left busy, the fighter would hold up every action after this one.
            Wait();
            co_return;
        }
        skill = found->second;
        PlayVoice(skill->ActVoiceResourceID(), true);
        scene.effectManager->PlaySkillActEffect(m_parts.skillTransform, false);
    } else {
        if (m_sspAttackData)
            PlayVoice(m_sspAttackData->ActVoiceResourceID(), true);
        scene.effectManager->PlaySkillActEffect(m_parts.skillTransform, true);
    }
    SetMotion(FightConstant::ANIM_NAME_SKILL, false);
    // The two kinds differ in order. A skill finishes its motion and turns idle before the cut-in.
    // An SSP attack starts its cut-in SSP_CUTIN_DELAY seconds after the motion was set, and turns
    // idle only once the cut-in is over, even when there is no SSP data to show.
    if (isSkill) {
        co_yield WaitMotionEnd(m_skeleton);
        Wait();
        co_yield scene.effectManager->PlaySPCutInEffect(result, *skill);
    } else {
        co_yield Wait::Seconds(SSP_CUTIN_DELAY);
        if (m_sspAttackData)
            co_yield scene.effectManager->PlaySSPCutInEffect(result, *m_sspAttackData);
        Wait();
    }
    // Started only after the cut-in, so no damage shows during it. This routine then ends without
    // waiting for the hits.
    StartCoroutine(StartHitPhase(result, scene));
}

std::optional<MiniCharacter::EffectChoice> MiniCharacter::ChooseEffect(const AttackResult& result) const {
    const SkillNumber skill = result.SkillNumber();
    // Normal attacks take the animation name from the fighter's own data; skills and SSP attacks
    // take it from the result. An entry that cannot be found gives nullopt, and the hit phase then
    // deals the damage without an effect.
    if (IsNormal(skill)) {
        const auto found = m_normalAttackDataList.find(skill);
        if (found != m_normalAttackDataList.end())
            return EffectChoice{found->second.EffectPrefabResourceID(), found->second.AnimationName()};
    } else if (IsSkill(skill)) {
        const auto found = m_spAttackDataList.find(skill);
        if (found != m_spAttackDataList.end())
            return EffectChoice{found->second.EffectPrefabResourceID(), result.EffectAnimationName()};
    } else if (m_sspAttackData) {
        return EffectChoice{m_sspAttackData->EffectPrefabResourceID(), result.EffectAnimationName()};
    }
    return std::nullopt;
}

Platform::Engine::Routine MiniCharacter::StartHitPhase(AttackResult result, Scene scene) {
    // A single attack takes the per-target path whatever its positioning. The shared screen effect
    // needs both several targets and Screen positioning.
    if (result.IsSingle() || result.Positioning() != Domain::Fight::Positioning::Screen)
        co_yield AttackToTarget(std::move(result), scene);
    else
        co_yield AttackToTargetScreen(std::move(result), scene);
}

void MiniCharacter::ShowHit(MiniCharacter& target, std::int32_t damage, const Scene& scene, bool quake) {
    // The position is read before this hit's quake shifts the figure, so the number is placed
    // without that offset.
    scene.uiManager->StartCoroutine(scene.uiManager->CreateDamageMessage(target.CurrentPosition(), damage));
    target.ApplyDamage(damage);
    if (quake)
        target.StartCoroutine(target.Quake(QUAKE_FRAME, QUAKE_MAGNITUBE));
    // Tested after ApplyDamage, so it sees the new HP. From 40 of 100, a hit of 15 leaves 25 and
    // changes the face; a hit of 40 leaves 0 and also shows the knock-out. The inner test can sit
    // here because zero HP is always a low share.
    if (target.IsHpRow()) {
        scene.uiManager->ChangeFace(target.FighterPosition(), Defines::FightConstant::FaceType::HpRow);
        if (target.HP() < 1)
            scene.uiManager->ShowKnockedOut(target.FighterPosition());
    }
    scene.uiManager->UpdateTeamStatusView(*scene.battleStage);
    // A fallen fighter must not remain the yell target, so each hit checks for it, whoever was
    // struck.
    MiniCharacter* yellTarget = scene.battleManager->YellTargetFighter();
    if (yellTarget != nullptr && yellTarget->HP() < 1)
        scene.battleManager->AutoSelectYellTargetFighter();
}

void MiniCharacter::ApplyWithoutEffect(const AttackResult& result, const Scene& scene) {
    Platform::Log::Warning(Platform::Text::Format::Composite(
        "no attack effect for position {0}, skill {1}: the damage lands at once",
        Domain::Fight::Position::Value(result.Attacker().Position()), Skill::Value(result.SkillNumber())));
    for (const DamageInfo& damage : result.Damages()) {
        MiniCharacter* target = scene.battleStage->GetCharacterByPosition(damage.Position());
        // No effect will come to call Release, so the flag must be off; otherwise the handler in
        // PlayDamage could freeze the figure with nothing to wake it.
        target->m_isPauseDamegeMotion = false;
        ShowHit(*target, damage.Damage(), scene, false);
        // A fallen target skips the flinch here. With an effect, PlayDamage and the knock-out come
        // from separate callbacks.
        if (damage.IsDead())
            target->StartCoroutine(target->PlayKnockOut(result.IsLastAttack()));
        else
            target->StartCoroutine(target->PlayDamage(result.SkillNumber(), damage));
    }
}

MiniCharacter::PlacedEffect MiniCharacter::PlaceEffect(const EffectChoice& choice, Vector3 pos,
                                                       const AttackResult& result, const Scene& scene) {
    Platform::Engine::GameObject* parent = scene.battleStage->EffectParent();
    Effect::EffectManager& effects = *scene.effectManager;
    PlacedEffect placed;
    placed.skeleton = effects.CreateBattleAttackEffect(choice.templateId, parent, pos, result);
    if (placed.skeleton == nullptr)
        return {};
    placed.effect = Effect::EffectManager::InstanceRoot(*placed.skeleton, parent);
    placed.anime = effects.PlayAttackEffectAnimation(*placed.skeleton, choice.animationName);
    // The instance exists already but cannot be played, so it is destroyed here; callers get an
    // empty result and have nothing to tidy up.
    if (placed.anime == nullptr) {
        Platform::Engine::Destroy(placed.effect);
        return {};
    }
    // Listed only once its animation runs. EndAttack relies on this entry to know whether the
    // effect is still there to destroy.
    effects.PlayingBattleEffectList().push_back(placed.effect);
    return placed;
}

void MiniCharacter::Release(const DamageInfo& damage, bool isLastAttack) {
    // Cleared before Play, so a damage event that arrives late does not freeze the figure again.
    // Play must come before the knock-out too, because the down motion would not advance at time
    // scale 0.
    m_isPauseDamegeMotion = false;
    Play();
    if (damage.IsDead())
        StartCoroutine(PlayKnockOut(isLastAttack));
}

Platform::Engine::Routine MiniCharacter::AttackToTarget(AttackResult result, Scene scene) {
    const std::optional<EffectChoice> choice = ChooseEffect(result);
    if (!choice) {
        ApplyWithoutEffect(result, scene);
        co_return;
    }
    Effect::EffectManager& effects = *scene.effectManager;
    // Each target gets its own effect, event callbacks and cleanup coroutine. Nothing in the loop
    // yields, so the effects start together.
    for (const DamageInfo& damage : result.Damages()) {
        MiniCharacter* target = scene.battleStage->GetCharacterByPosition(damage.Position());
        const PlacedEffect placed = PlaceEffect(*choice, target->CurrentPosition(), result, scene);
        if (!placed.anime) {
            // Wraps this one entry in a result of its own. Passing the whole result would also
            // damage the targets that have their own effect.
            ApplyWithoutEffect(
                AttackResult(result.Attacker(), result.SkillNumber(), {damage}, true, result.IsLastAttack()),
                scene);
            continue;
        }
        const auto& anime = placed.anime;
        // Splits this target's damage by the number of hits in the animation; the hit callback
        // picks a share by its index.
        const std::vector<std::int32_t> parts = Effect::EffectManager::GetHitDamageList(
            Effect::EffectManager::GetAttackEffectHitNum(*anime), damage.Damage());
        // Set before the callbacks are attached, so the flinch they start can hold its pose until
        // Release.
        target->m_isPauseDamegeMotion = true;
        const SkillNumber skill = result.SkillNumber();
        const bool isLastAttack = result.IsLastAttack();
        // The callbacks capture by value because they run after this loop step, and usually after
        // the routine itself, has ended; references to its locals would dangle.
        effects.SetEventAttackEffect(
            anime, skill,
            [this, target, parts, scene](std::int32_t k) {
                // Hits beyond the list are ignored: with three shares, k = 0, 1 and 2 land and k =
                // 3 does nothing.
                if (k < 0 || static_cast<std::size_t>(k) >= parts.size())
                    return;
                ShowHit(*target, parts[static_cast<std::size_t>(k)], scene, true);
            },
            [target, skill, damage] { target->StartCoroutine(target->PlayDamage(skill, damage)); },
            [target, damage, isLastAttack] { target->Release(damage, isLastAttack); });
        // Started rather than yielded, since waiting here would make the targets be struck one
        // after another.
        StartCoroutine(EndAttack(scene.effectManager, placed.skeleton, placed.effect));
    }
}

Platform::Engine::Routine MiniCharacter::AttackToTargetScreen(AttackResult result, Scene scene) {
    const std::optional<EffectChoice> choice = ChooseEffect(result);
    if (!choice) {
        ApplyWithoutEffect(result, scene);
        co_return;
    }
    Effect::EffectManager& effects = *scene.effectManager;
    // One effect serves all targets, at a place chosen by the attacker's position rather than by a
    // target's.
    const PlacedEffect placed = PlaceEffect(
        *choice, scene.battleStage->GetScreenEffectPosition(result.Attacker().Position()), result, scene);
    if (!placed.anime) {
        ApplyWithoutEffect(result, scene);
        co_return;
    }
    const auto& anime = placed.anime;
    const std::int32_t hitNum = Effect::EffectManager::GetAttackEffectHitNum(*anime);
    // Everything the callbacks need for one target. The vector of these is copied into each
    // callback, so it outlives the loop that fills it.
    struct Target {
        MiniCharacter* character;
        DamageInfo damage;
        std::vector<std::int32_t> parts;
    };
    std::vector<Target> targets;
    for (const DamageInfo& damage : result.Damages()) {
        MiniCharacter* target = scene.battleStage->GetCharacterByPosition(damage.Position());
        target->m_isPauseDamegeMotion = true;
        targets.push_back({target, damage, Effect::EffectManager::GetHitDamageList(hitNum, damage.Damage())});
    }
    const SkillNumber skill = result.SkillNumber();
    const bool isLastAttack = result.IsLastAttack();
    effects.SetEventAttackEffect(
        anime, skill,
        [this, targets, scene](std::int32_t k) {
            // Hit k strikes all targets in the same moment, each with its own k-th share.
            for (const Target& target : targets) {
                if (k < 0 || static_cast<std::size_t>(k) >= target.parts.size())
                    break;
                // No quake here, unlike the per-target path.
                ShowHit(*target.character, target.parts[static_cast<std::size_t>(k)], scene, false);
            }
        },
        [targets, skill] {
            for (const Target& target : targets)
                target.character->StartCoroutine(target.character->PlayDamage(skill, target.damage));
        },
        [targets, isLastAttack] {
            for (const Target& target : targets)
                target.character->Release(target.damage, isLastAttack);
        });
    // There is just one effect to wait for, so it is yielded and the routine lasts until the
    // cleanup is done.
    co_yield EndAttack(scene.effectManager, placed.skeleton, placed.effect);
}

Platform::Engine::Routine MiniCharacter::EndAttack(Effect::EffectManager* effectManager,
                                                   Platform::Animation::SkeletonGraphic* skeleton,
                                                   Platform::Engine::GameObject* effect) {
    co_yield WaitMotionEnd(skeleton);
    // Gone from the list when the screen was settled by force, which destroyed it already.
    auto& list = effectManager->PlayingBattleEffectList();
    // The pointer may refer to an object that is already destroyed, so it is only compared here,
    // never followed, until the list confirms it.
    const auto found = std::find(list.begin(), list.end(), effect);
    if (found == list.end())
        co_return;
    // Taken off the list before it is destroyed, so the list does not keep a pointer to a dead
    // object.
    list.erase(found);
    Platform::Engine::Destroy(effect);
}

Platform::Engine::Routine MiniCharacter::PlayDamage(SkillNumber skillNumber, DamageInfo damageInfo) {
    m_canAction = false;
    if (m_record && m_record->DamageVoice())
        PlayVoice(m_record->DamageVoice()->DamageResourceId(), true);
    SetMotion(FightConstant::ANIM_NAME_BEEN_HIT, false);
    if (m_skeleton != nullptr && m_skeleton->IsValid()) {
        if (std::shared_ptr<TrackEntry> entry = m_skeleton->State().GetCurrent(0)) {
            // Only skills and SSP attacks hold the flinch; a normal attack lets it play through.
            const bool holds = !IsNormal(skillNumber);
            entry->event = [this, holds](TrackEntry&, const EventData& event) {
                // The flag is read when the event fires, not when the handler is attached. If
                // Release came first, the figure is not frozen.
                if (event.name == "damege_motion" && holds && m_isPauseDamegeMotion)
                    Pause();
            };
        }
    }
    co_yield WaitMotionEnd(m_skeleton);
    // A dying target does not go back to idle, which would replace the down motion. It stays busy
    // until PlayKnockOut sets m_canAction.
    if (!damageInfo.IsDead())
        Wait();
}

Platform::Engine::Routine MiniCharacter::PlayKnockOut(bool isLastAttack) {
    if (m_sspMaxEffectObject != nullptr)
        m_sspMaxEffectObject->SetActive(false);
    m_canAction = false;
    m_isKnockOutState = true;
    if (m_record && m_record->DamageVoice())
        PlayVoice(m_record->DamageVoice()->DownResourceId(), true);
    SetMotion(FightConstant::ANIM_NAME_DOWN, false);
    co_yield WaitMotionEnd(m_skeleton);
    // The fall is over, so the figure no longer counts as busy; m_isKnockOutState stays true to
    // mark it as out.
    m_canAction = true;
    // After the last attack of the fight the fallen figure stays in view; otherwise it fades and
    // is switched off.
    if (!isLastAttack)
        StartCoroutine(PlayFadeOut());
}

Platform::Engine::Routine MiniCharacter::PlayFadeOut() {
    auto alpha = [this](float a) {
        if (m_skeleton == nullptr || !m_skeleton->IsValid())
            return;
        // Reads the current colour and changes only its alpha, so a tint on the skeleton survives
        // the fade.
        Platform::UI::Color color = m_skeleton->GetSkeleton().GetColor();
        color.a = a;
        m_skeleton->GetSkeleton().SetColor(color);
        m_skeleton->SetVerticesDirty();
    };
    // The alpha is set before time is added, so the first frame is fully opaque. With a duration
    // of 0.5, it is 0.8 after 0.1 seconds.
    for (float elapsed = 0; elapsed < DEAD_FADE_OUT_DURATION;) {
        alpha(1 - elapsed / DEAD_FADE_OUT_DURATION);
        elapsed += Time::DeltaTime();
        co_yield Wait::NextFrame();
    }
    // The loop can end before drawing zero, so the last value is set outright before the object is
    // switched off.
    alpha(0);
    GetGameObject().SetActive(false);
}

Platform::Engine::Routine MiniCharacter::NewCurveMoveToTarget(Vector3 middle, Vector3 targetPos,
                                                              float duration) {
    Root().Sound()->PlaySe(
        Root().Asset()->GetAudioClipFromCache(Project::SoundManager::FIGHT_CHARACTER_MOVE_SE_NAME), false);
    const Vector3 start = CurrentPosition();
    // A duration of zero skips the loop, which avoids the division but also leaves the figure
    // where it stands.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Blending two blends gives a quadratic curve that bends towards middle without touching
        // it: with start and target at y = 0 and middle at y = 40, halfway is y = 20. The last
        // step sets targetPos itself, so no rounding remains.
        SetPosition(elapsed >= duration ? targetPos
                                        : Vector3::Lerp(Vector3::Lerp(start, middle, t),
                                                        Vector3::Lerp(middle, targetPos, t), t));
        co_yield Wait::NextFrame();
    }
}

Platform::Engine::Routine MiniCharacter::NewMoveBack(float duration) {
    // Starts from wherever the figure stands now, so it also works if the move out was cut short.
    // The way back is a straight line and ends exactly on m_originPos.
    const Vector3 start = CurrentPosition();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        SetPosition(elapsed >= duration
                        ? m_originPos
                        : Vector3::Lerp(start, m_originPos, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        co_yield Wait::NextFrame();
    }
}

Platform::Engine::Routine MiniCharacter::Quake(std::int32_t quakeFrame, float magnitude) {
    for (std::int32_t f = 0; f < quakeFrame; ++f) {
        // Offsets are taken from m_originPos, not from the current place, so overlapping quakes do
        // not add up. With x = 100 and magnitude 10, the figure goes to 90, then 110, then back to
        // 100.
        SetPosition({f % 2 == 0 ? m_originPos.x - magnitude : m_originPos.x + magnitude, m_originPos.y, 0});
        co_yield Wait::NextFrame();
    }
    SetPosition(m_originPos);
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
