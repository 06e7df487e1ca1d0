/*
 * Builds one fighter from loaded assets and moves it through its part of the run. Init records the
 * fighting place and derives the hidden one, so it has to finish before SlideIn, SetFight or
 * Attack is used. Attack awaits its steps one by one: an optional strong-attack pose, the run to
 * the target, the strike and the run back, after which the figure idles again. The slide works in
 * local coordinates, the attack runs in world coordinates, and an origin is kept for each.
 */
#include "ui/scene/training/tra002/ui/TrainingCharacter.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonPlayer.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "ui/scene/common/ScaledMotion.h"
#include "ui/scene/training/common/SkeletonPlay.h"
#include "ui/scene/training/tra002/ui/TrainingGauge.h"
#include "ui/shell/defines/GameConfig.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Training::TRA002::UI {
namespace {

using Platform::Engine::Vector3;
using AttackType = Infrastructure::Data::Training::TrainingAttackData::AttackType;

// May be null, so the callers below check it, and the sound manager too, before they play
// anything.
Project::SceneRoot* Root() {
    return Project::SceneRoot::I();
}

void PlaySe(const TrainingCharacter::ClipPtr& clip) {
    if (clip && Root() && Root()->Sound())
        Root()->Sound()->PlaySe(clip, false);
}

// Stops the current voice first so that two lines do not overlap. A null clip returns before that,
// so it leaves a running voice alone.
void PlayVoice(const TrainingCharacter::ClipPtr& clip) {
    if (!clip || !Root() || !Root()->Sound())
        return;
    Root()->Sound()->StopVoice();
    Root()->Sound()->PlayVoice(clip, false);
}

}  // namespace

// A quarter of the base width, to the left: a width of 1000 would give -250.
const float TrainingCharacter::HIDE_CHARACTER_DURATION_X = Defines::GameConfig::BASE_SIZE.x * -0.25f;

// Call it with the widget at its fighting place, because the position found here becomes the
// origin. It ends by moving the widget to the hidden place, so a second call would take that as
// the origin.
Platform::Engine::OwnedTask<void> TrainingCharacter::Init(std::shared_ptr<const FighterData> data,
                                                          std::string useSkillAnimPrefab, ClipPtr moveSe,
                                                          ClipPtr useSkillSe) {
    GetGameObject().SetActive(false);
    if (m_parts.speech)
        m_parts.speech->Init();
    Platform::Engine::Transform& place = GetGameObject().GetTransform();
    // Both origins are taken before the first co_await, so they are set even when loading fails
    // and Init returns early.
    m_originPosLocal = place.LocalPosition();
    m_hidePos = m_originPosLocal + Vector3{HIDE_CHARACTER_DURATION_X, 0, 0};
    m_originPosWorld = place.Position();
    if (!data || !data->ResourceData() || !Root())
        co_return;
    Project::AssetLoader& assets = *Root()->Asset();
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> iconLoad =
        assets.LoadBattleFace(data->ResourceData()->IconResourceID());
    std::shared_ptr<Platform::Assets::Sprite> icon = co_await iconLoad;
    if (m_parts.iconImage)
        m_parts.iconImage->SetSprite(icon);
    // A missing icon ends the build before the figure is requested; m_charaAnim stays null and
    // IsBuilt reports it.
    if (!icon)
        co_return;
    const std::string figureId = data->ResourceData()->CharacterPrefabResourceID();
    Platform::Task<std::shared_ptr<Platform::Assets::TemplateReference>> figureLoad =
        assets.LoadBattleFighter(figureId);
    std::shared_ptr<Platform::Assets::TemplateReference> figure = co_await figureLoad;
    if (!figure)
        co_return;
    // The figure is instantiated by the same id that was just loaded, so the load has to come
    // first. If there is no body, the pointer to its skeleton is null and the fighter counts as
    // unbuilt.
    Platform::Engine::GameObject* body = assets.InstantiatePrefab(figureId, m_parts.characterRoot);
    m_charaAnim = body ? FindSkeleton(*body) : nullptr;
    m_useSkillObject = assets.InstantiatePrefab(useSkillAnimPrefab, m_parts.effectRoot);
    m_useSkillAnim = m_useSkillObject ? FindSkeleton(*m_useSkillObject) : nullptr;
    // Kept hidden until a strong attack shows it for the length of the pose.
    if (m_useSkillObject)
        m_useSkillObject->SetActive(false);
    m_id = data->ID();
    // Set only once the icon and figure have loaded. Attack answers false without it, so a fighter
    // whose build stopped early does not attack.
    m_resourceData = data->ResourceData();
    m_moveSe = std::move(moveSe);
    m_useSkillSe = std::move(useSkillSe);
    place.SetLocalPosition(m_hidePos);
}

void TrainingCharacter::Wait() {
    PlayOnce(m_charaAnim, ANIM_WAIT, true);
}

// Slides from the hidden place to the origin with a half-sine lift. At 0.1 s of the 0.2 s, t is
// 0.5 and the lift is at its peak of 50 local units. The idle animation starts on arrival.
Platform::Engine::OwnedTask<void> TrainingCharacter::SlideIn() {
    GetGameObject().SetActive(true);
    Platform::Engine::Transform& place = GetGameObject().GetTransform();
    const Vector3 from = m_hidePos;
    const Vector3 to = m_originPosLocal;
    Platform::Engine::OwnedTask<void> slide =
        Common::Tween(*this, SLIDE_IN_TIME, [&place, from, to](float elapsed) {
            const float t = Common::Progress(elapsed, SLIDE_IN_TIME);
            Vector3 at = Vector3::Slerp(from, to, t);
            at.y += std::sin(std::numbers::pi_v<float> * t) * SLIDE_IN_CURVE;
            place.SetLocalPosition(at);
        });
    co_await slide;
    Wait();
}

// Puts the fighter straight at its fighting place, with the same end state as SlideIn but no
// motion.
void TrainingCharacter::SetFight() {
    GetGameObject().SetActive(true);
    GetGameObject().GetTransform().SetLocalPosition(m_originPosLocal);
    Wait();
}

// The caller keeps attackAnim and skillBgObject alive until the task ends, as both are used after
// several waits. Either may be null; the attack then plays without that part.
Platform::Engine::OwnedTask<bool> TrainingCharacter::Attack(AttackData data,
                                                            Platform::Animation::SkeletonPlayer* attackAnim,
                                                            ClipPtr attackVoice, ClipPtr fighterVoice,
                                                            Platform::Engine::GameObject* skillBgObject) {
    const char* figureAnimation = nullptr;
    std::string effectAnimation;
    std::string line;
    if (m_resourceData) {
        // Strong and Normal2 share the figure animation and differ in the effect, and only Strong
        // has a spoken line. With no resource data the switch is skipped and figureAnimation stays
        // null.
        switch (data.Attack()) {
            case AttackType::Strong:
                figureAnimation = ANIM_ATTACK2;
                if (m_resourceData->StrongAttack()) {
                    effectAnimation = m_resourceData->StrongAttack()->AnimationName();
                    line = m_resourceData->StrongAttack()->Serif();
                }
                break;
            case AttackType::Normal2:
                figureAnimation = ANIM_ATTACK2;
                if (m_resourceData->Attack2())
                    effectAnimation = m_resourceData->Attack2()->AnimationName();
                break;
            case AttackType::Normal1:
                figureAnimation = ANIM_ATTACK1;
                if (m_resourceData->Attack1())
                    effectAnimation = m_resourceData->Attack1()->AnimationName();
                break;
        }
    }
    const bool strong = data.Attack() == AttackType::Strong;
    // A normal attack needs an effect name to be played. A strong one goes on without it, because
    // the pose and the strike still have something to show.
    if (!figureAnimation || (!strong && effectAnimation.empty()))
        co_return false;
    if (strong) {
        PlayVoice(fighterVoice);
        if (!line.empty() && m_parts.speech) {
            m_parts.speech->SetText(line);
            m_parts.speech->Show();
        }
        // Stays on through the run and the strike, unlike the speech and the skill effect, which
        // go when the pose ends.
        if (skillBgObject)
            skillBgObject->SetActive(true);
        if (m_useSkillObject)
            m_useSkillObject->SetActive(true);
        PlayOnce(m_useSkillAnim, ANIM_SKILL_EFFECT);
        PlaySe(m_useSkillSe);
        // The run must not start before this pose is over, since the strike replaces it on the
        // same skeleton.
        Platform::Engine::OwnedTask<void> pose = WaitComplete(*this, PlayOnce(m_charaAnim, ANIM_SP));
        co_await pose;
        if (!line.empty() && m_parts.speech)
            m_parts.speech->Hide();
        if (m_useSkillObject)
            m_useSkillObject->SetActive(false);
    }
    PlaySe(m_moveSe);
    // With no attackPos the target is the fighter's own position, so the run becomes a hop on the
    // spot.
    const Vector3 target = m_parts.attackPos ? m_parts.attackPos->GetTransform().Position()
                                             : GetGameObject().GetTransform().Position();
    Platform::Engine::OwnedTask<void> run = MoveToTarget(target, MOVE_TIME);
    co_await run;
    auto strike = PlayOnce(m_charaAnim, figureAnimation);
    if (strike) {
        // Events inside the strike animation time the voice and the hit effect. The handler is
        // attached before the next wait so that it is in place while the strike plays. It holds
        // its own copies of the clip and the effect name.
        strike->event = [attackAnim, attackVoice, effectAnimation](
                            Platform::Animation::TrackEntry&, const Platform::Animation::EventData& event) {
            if (event.name == "voice") {
                PlayVoice(attackVoice);
            } else if (event.name == "attack" && attackAnim && attackAnim->IsValid()) {
                const auto* animation = attackAnim->Data().FindAnimation(effectAnimation);
                // An effect name the skeleton does not have is skipped, and the strike goes on
                // without it.
                if (animation)
                    attackAnim->State().SetAnimation(0, *animation, false);
            }
        };
    }
    Platform::Engine::OwnedTask<void> striking = WaitComplete(*this, strike);
    co_await striking;
    if (skillBgObject && skillBgObject->ActiveSelf())
        skillBgObject->SetActive(false);
    Platform::Engine::OwnedTask<void> back = MoveBack(MOVE_TIME);
    co_await back;
    Wait();
    co_return true;
}

Platform::Engine::OwnedTask<void> TrainingCharacter::MoveToTarget(Vector3 target, float duration) {
    Platform::Engine::OwnedTask<void> move =
        CurveMove(GetGameObject().GetTransform().Position(), target, duration);
    co_await move;
}

// Returns in a straight line to the world position recorded by Init, so it relies on the parent
// not having moved since.
Platform::Engine::OwnedTask<void> TrainingCharacter::MoveBack(float duration) {
    Platform::Engine::OwnedTask<void> move =
        Move(GetGameObject().GetTransform().Position(), m_originPosWorld, duration);
    co_await move;
}

Platform::Engine::OwnedTask<void> TrainingCharacter::Move(Vector3 start, Vector3 end, float duration) {
    Platform::Engine::Transform& place = GetGameObject().GetTransform();
    place.SetPosition(start);
    Platform::Engine::OwnedTask<void> move =
        Common::Tween(*this, duration, [&place, start, end, duration](float t) {
            place.SetPosition(Vector3::Lerp(start, end, Common::Progress(t, duration)));
        });
    co_await move;
    // Pins the exact end, whatever point the last tween step reached.
    place.SetPosition(end);
}

// Like Move, plus a half-sine lift: with a duration of 0.2 the figure is 1 unit up at 0.1. The
// duration must be above zero because t is divided by it.
Platform::Engine::OwnedTask<void> TrainingCharacter::CurveMove(Vector3 start, Vector3 end, float duration) {
    Platform::Engine::Transform& place = GetGameObject().GetTransform();
    place.SetPosition(start);
    Platform::Engine::OwnedTask<void> move =
        Common::Tween(*this, duration, [&place, start, end, duration](float t) {
            Vector3 at = Vector3::Lerp(start, end, Common::Progress(t, duration));
            at.y += std::sin(std::numbers::pi_v<float> * t / duration) * MOVE_CURVE;
            place.SetPosition(at);
        });
    co_await move;
    // Removes what is left of the lift as well: a step past the duration would make the sine
    // negative and put the figure below its target.
    place.SetPosition(end);
}

}  // namespace VRDA::UI::Scene::Training::TRA002::UI
