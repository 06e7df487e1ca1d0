#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "domain/fight/AttackResult.h"
#include "domain/fight/Position.h"
#include "domain/fight/SkillNumber.h"
#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fight/FighterResourceData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace Platform::Animation {
class SkeletonGraphic;
struct TrackEntry;
}  // namespace Platform::Animation

namespace VRDA::UI::Scene::Battle::BAT002 {
namespace Battle {
class BattleManager;
}
namespace Effect {
class EffectManager;
}
}  // namespace VRDA::UI::Scene::Battle::BAT002

namespace VRDA::UI::Scene::Battle::BAT002::UI {

class BattleStage;
class UIManager;

// One of the six fighters on the stage: its skeletal figure and its fight state. It plays its own
// attacks, puts their effects on the targets, applies each hit's share of the damage when the
// effect reaches it, and makes the targets flinch and fall.
class MiniCharacter : public Platform::Engine::Component {
public:
    using Record = Infrastructure::Data::Fight::FighterResourceData;
    using AttackResult = Domain::Fight::AttackResult;
    using SkillNumber = Domain::Fight::SkillNumber::IType;
    using Position = Domain::Fight::Position::IType;

    static constexpr float DEAD_FADE_OUT_DURATION = 0.5f;
    static constexpr float UPDATE_HP_DURATION = 0.5f;
    static constexpr float SLOW_MOTION_TIME_SCALE = 0.2f;
    static constexpr float HP_ROW_RATE = 0.3f;
    static constexpr float SSP_CUTIN_DELAY = 1.3f;
    static constexpr float QUAKE_MAGNITUBE = 10;
    static constexpr std::int32_t QUAKE_FRAME = 2;

    // The routines' collaborators, handed in by the battle manager with each action.
    struct Scene {
        Battle::BattleManager* battleManager = nullptr;
        Effect::EffectManager* effectManager = nullptr;
        UIManager* uiManager = nullptr;
        BattleStage* battleStage = nullptr;
    };

    struct Parts {
        Platform::Engine::GameObject* yellMark = nullptr;
        Platform::Engine::GameObject* skillTransform = nullptr;
        // The slot's position, until a fighter stands on it.
        Position position = Position::PlayerLeader;
    };
    void SetParts(const Parts& parts) noexcept {
        m_parts = parts;
        m_fighterPosition = parts.position;
    }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(Platform::Engine::GameObject* skeletonDataObject, Infrastructure::Data::Shared<Record> record,
              std::int32_t hp, std::int32_t power, Position position);
    // Idle and ready.
    void Wait();
    void AddPower(std::int32_t power);
    void AddYell(std::int32_t yell);
    void ApplyDamage(std::int32_t damage);
    void UpdateYellMark(bool show);
    void IsPauseDamegeMotion(bool isPauseDamegeMotion) noexcept {
        m_isPauseDamegeMotion = isPauseDamegeMotion;
    }
    void SetPosition(Platform::Engine::Vector3 pos);
    void Play();
    void Pause();
    void SlowMotion();

    Platform::Engine::Routine PlayNormalAttack(AttackResult result, Scene scene);
    Platform::Engine::Routine PlaySpecialAttack(AttackResult result, Scene scene);
    Platform::Engine::Routine EndAttack(Effect::EffectManager* effectManager,
                                        Platform::Animation::SkeletonGraphic* skeleton,
                                        Platform::Engine::GameObject* effect);
    Platform::Engine::Routine PlayDamage(SkillNumber skillNumber, Domain::Fight::DamageInfo damageInfo);
    Platform::Engine::Routine PlayKnockOut(bool isLastAttack);
    Platform::Engine::Routine PlayFadeOut();
    Platform::Engine::Routine NewCurveMoveToTarget(Platform::Engine::Vector3 middle,
                                                   Platform::Engine::Vector3 targetPos, float duration);
    Platform::Engine::Routine NewMoveBack(float duration);
    Platform::Engine::Routine Quake(std::int32_t quakeFrame, float magnitude);
    void PlayVoice(const std::string& resourceId, bool useChannel);

    // When the screen would not settle: back to idle, or down when the fight has knocked it out.
    void ForceIdle();
    void ForceDown();

    bool CanAction() const noexcept { return m_canAction; }
    bool IsKnockOutState() const noexcept { return m_isKnockOutState; }
    bool IsPausingDamageMotion() const noexcept { return m_isPauseDamegeMotion; }
    std::int32_t HP() const noexcept { return m_hp; }
    std::int32_t HPMax() const noexcept { return m_hpMax; }
    std::int32_t Power() const noexcept { return m_power; }
    std::int32_t Yell() const noexcept { return m_yell; }
    Position FighterPosition() const noexcept { return m_fighterPosition; }
    bool IsMaxYell() const noexcept;
    // The HP share, 0 for a fighter without HP to share.
    float HpShare() const noexcept;
    bool IsHpRow() const noexcept;
    Platform::Engine::Vector3 CurrentPosition() const;
    Platform::Engine::Vector3 OriginPos() const noexcept { return m_originPos; }
    Platform::Animation::SkeletonGraphic* Skeleton() const noexcept { return m_skeleton; }
    Platform::Engine::GameObject* SspMaxEffectObject() const noexcept { return m_sspMaxEffectObject; }
    const Infrastructure::Data::Shared<Record>& FighterResourceData() const noexcept { return m_record; }

protected:
    void Awake() override;

private:
    // Where a hit phase finds its effect: the template and the animation, or nothing.
    struct EffectChoice {
        std::string templateId;
        std::string animationName;
    };
    std::optional<EffectChoice> ChooseEffect(const AttackResult& result) const;
    // An attack effect made, started and on the playing list; empty (nothing left behind) when
    // its template or animation is missing.
    struct PlacedEffect {
        Platform::Animation::SkeletonGraphic* skeleton = nullptr;
        Platform::Engine::GameObject* effect = nullptr;
        std::shared_ptr<Platform::Animation::TrackEntry> anime;
    };
    PlacedEffect PlaceEffect(const EffectChoice& choice, Platform::Engine::Vector3 pos,
                             const AttackResult& result, const Scene& scene);
    // A target's damage-move: the held pose goes on, and a fallen target goes down.
    void Release(const Domain::Fight::DamageInfo& damage, bool isLastAttack);
    Platform::Engine::Routine StartHitPhase(AttackResult result, Scene scene);
    Platform::Engine::Routine AttackToTarget(AttackResult result, Scene scene);
    Platform::Engine::Routine AttackToTargetScreen(AttackResult result, Scene scene);
    // Content without the effect: each target takes its whole damage at once.
    void ApplyWithoutEffect(const AttackResult& result, const Scene& scene);
    void ShowHit(MiniCharacter& target, std::int32_t damage, const Scene& scene, bool quake);
    void SetMotion(const char* name, bool loop);

    Parts m_parts;
    Platform::Engine::GameObject* m_root = nullptr;
    Platform::Engine::Vector3 m_originPos{};
    Platform::Animation::SkeletonGraphic* m_skeleton = nullptr;
    Platform::Engine::GameObject* m_sspMaxEffectObject = nullptr;
    Infrastructure::Data::Shared<Record> m_record;
    std::map<SkillNumber, Record::NormalAttackData> m_normalAttackDataList;
    std::map<SkillNumber, Record::SpAttackData> m_spAttackDataList;
    Infrastructure::Data::Shared<Record::SspAttackData> m_sspAttackData;
    bool m_isPauseDamegeMotion = true;
    bool m_canAction = true;
    bool m_isKnockOutState = false;
    std::int32_t m_hp = 0;
    std::int32_t m_hpMax = 0;
    std::int32_t m_power = 0;
    std::int32_t m_yell = 0;
    Position m_fighterPosition = Position::PlayerLeader;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
