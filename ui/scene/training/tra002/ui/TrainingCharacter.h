/*
 * Declares the fighter widget and the timings, heights and animation names that its motions share.
 * SetParts comes first, then Init, which fills the private state that the motions and getters
 * read. The motions are tasks that the caller awaits, while SetFight and Wait take effect at once.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "infrastructure/data/training/TrainingAttackData.h"
#include "infrastructure/data/training/TrainingStartData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Animation {
class SkeletonPlayer;
}
namespace Platform::Assets {
class AudioClip;
class TemplateReference;
}  // namespace Platform::Assets
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Training::TRA002::UI {

class TrainingSpeech;

// One fighter of the run: face icon, figure and skill effect; it slides in and plays its part of
// each attack (strong-attack pose, run to the target, strike, run back).
class TrainingCharacter : public Platform::Engine::Component {
public:
    using FighterData = Infrastructure::Data::Training::TrainingStartData::FighterData;
    using AttackData = Infrastructure::Data::Training::TrainingAttackData;
    using ClipPtr = std::shared_ptr<Platform::Assets::AudioClip>;

    // Offset from the fighting place to the hidden one, in local units.
    static const float HIDE_CHARACTER_DURATION_X;
    static constexpr float SLIDE_IN_TIME = 0.2f;
    // Lift at the middle of the slide, in local units. MOVE_CURVE is in world units, so the two
    // values cannot be compared.
    static constexpr float SLIDE_IN_CURVE = 50;
    static constexpr float MOVE_CURVE = 1.0f;
    // Time for one way, so the run out and back adds 0.4 s to the strike.
    static constexpr float MOVE_TIME = 0.2f;
    // These names must match the animations in the figure's skeleton; ANIM_SKILL_EFFECT is looked
    // up in the skill effect's skeleton instead.
    static constexpr const char* ANIM_WAIT = "1_wait";
    static constexpr const char* ANIM_ATTACK1 = "2_attack1";
    static constexpr const char* ANIM_ATTACK2 = "3_attack2";
    static constexpr const char* ANIM_SP = "4_sp";
    static constexpr const char* ANIM_SKILL_EFFECT = "effect2";

    // Plain pointers to scene objects that this class does not own. The icon, the speech and the
    // attack position may be null; their steps are then skipped or replaced.
    struct Parts {
        Platform::UI::Image* iconImage = nullptr;
        TrainingSpeech* speech = nullptr;
        Platform::Engine::GameObject* characterRoot = nullptr;
        Platform::Engine::GameObject* effectRoot = nullptr;
        Platform::Engine::GameObject* attackPos = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Builds the widget; it stays inactive at its hidden place. A fighter whose icon or figure did
    // not load stays unbuilt (IsBuilt false).
    Platform::Engine::OwnedTask<void> Init(std::shared_ptr<const FighterData> data,
                                           std::string useSkillAnimPrefab, ClipPtr moveSe,
                                           ClipPtr useSkillSe);
    Platform::Engine::OwnedTask<void> SlideIn();
    void SetFight();
    // Starts the idle animation. SlideIn, SetFight and Attack end with it.
    void Wait();
    // Answers false, at once and without motion, when the attack has nothing to play.
    Platform::Engine::OwnedTask<bool> Attack(AttackData data, Platform::Animation::SkeletonPlayer* attackAnim,
                                             ClipPtr attackVoice, ClipPtr fighterVoice,
                                             Platform::Engine::GameObject* skillBgObject);
    // Takes a world position and goes there in an arc, while MoveBack returns in a straight line.
    Platform::Engine::OwnedTask<void> MoveToTarget(Platform::Engine::Vector3 target, float duration);
    Platform::Engine::OwnedTask<void> MoveBack(float duration);
    Platform::Engine::OwnedTask<void> Move(Platform::Engine::Vector3 start, Platform::Engine::Vector3 end,
                                           float duration);
    Platform::Engine::OwnedTask<void> CurveMove(Platform::Engine::Vector3 start,
                                                Platform::Engine::Vector3 end, float duration);

    std::int32_t ID() const noexcept { return m_id; }
    // Depends on the figure's skeleton alone: a fighter whose skill effect is missing still counts
    // as built.
    bool IsBuilt() const noexcept { return m_charaAnim != nullptr; }
    Platform::Animation::SkeletonPlayer* CharaAnim() const noexcept { return m_charaAnim; }
    Platform::Animation::SkeletonPlayer* UseSkillAnim() const noexcept { return m_useSkillAnim; }
    Platform::Engine::Vector3 OriginPosLocal() const noexcept { return m_originPosLocal; }
    Platform::Engine::Vector3 HidePos() const noexcept { return m_hidePos; }

private:
    Parts m_parts;
    Platform::Animation::SkeletonPlayer* m_charaAnim = nullptr;
    // Null when the skill prefab gave no object or has no skeleton.
    Platform::Animation::SkeletonPlayer* m_useSkillAnim = nullptr;
    Platform::Engine::GameObject* m_useSkillObject = nullptr;
    // Stays 0 until Init has got past both loads, so it identifies a fighter only after that.
    std::int32_t m_id = 0;
    std::shared_ptr<const Infrastructure::Data::Training::FighterResourceData> m_resourceData;
    // Where MoveBack ends. The world origin serves the attack runs and the local one the slide and
    // SetFight; Init takes both from the same spot.
    Platform::Engine::Vector3 m_originPosWorld{};
    Platform::Engine::Vector3 m_originPosLocal{};
    // Local coordinates: m_originPosLocal shifted by HIDE_CHARACTER_DURATION_X.
    Platform::Engine::Vector3 m_hidePos{};
    // Played at the start of each run to the target; null keeps the run silent.
    ClipPtr m_moveSe;
    ClipPtr m_useSkillSe;
};

}  // namespace VRDA::UI::Scene::Training::TRA002::UI
