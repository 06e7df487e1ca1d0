/*
 * Holds the widgets, data and progress of one training run and declares the steps that play it.
 * The scene hands in the widgets through SetParts and its own reactions through the Register
 * methods, while Init takes the run's data with the resume and speed choices. The steps are
 * coroutines that share the members at the end of the class, such as m_state, m_progress and the
 * clip maps, so a value changed by one step can be different when another resumes.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/TrainingProgressData.h"
#include "infrastructure/data/training/TrainingStartData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Animation {
// Forward declarations are enough because this header refers to these types through pointers and
// shared_ptr alone. A source file that calls their members must include the full headers.
class Animator;
class SkeletonPlayer;
}  // namespace Platform::Animation
namespace Platform::Assets {
class AudioClip;
class TemplateReference;
}  // namespace Platform::Assets
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Text;
}
namespace VRDA::UI::Component::Button {
class ToggleButton;
}

namespace VRDA::UI::Scene::Training::TRA002::UI {

class EnemyHpGaugeList;
class TrainingCharacter;
class TrainingDropItemList;
class TrainingEnemy;
class TrainingGaugeList;

// The training run played back on the device: the fighters enter, the start banner shows, and
// then target by target the turn is asked for, its attacks are played, the target falls, its
// drops are collected and the turn is reported. A per-frame state machine; the scene decides what
// the pause button, the completion and an intruder lead to.
class TrainingMainPanel : public VRDA::UI::Common::UIPanelBase {
public:
    using StartData = Infrastructure::Data::Training::TrainingStartData;
    using FighterData = StartData::FighterData;
    using ProgressData = Infrastructure::Data::Training::TrainingProgressData;
    using AttackData = Infrastructure::Data::Training::TrainingAttackData;
    using ClipPtr = std::shared_ptr<Platform::Assets::AudioClip>;
    using Callback = std::function<Platform::Task<void>()>;

    // A new panel starts in Wait, not in the zero value None, so a test against zero does not
    // recognise a panel that has just been built.
    enum class TrainingState {
        None = 0,
        Start = 1,
        CharacterIn = 2,
        EnemyIn = 3,
        Attack = 4,
        HappenTrespassingFight = 5,
        Complete = 6,
        Wait = 7,
        Connect = 8
    };
    // Max is one past the last position and serves as a bound: 0 and 1 name a position, 2 does
    // not.
    enum class EnemyPosition { First = 0, Second = 1, Max = 2 };

    static constexpr std::int32_t TRAINING_PROCESS_COUNT = 10;
    static constexpr float SPEED_UP_TIME_SCALE = 2;
    static constexpr float NOMAL_TIME_SCALE = 1;
    static constexpr float CRITICAL_FADE_OUT_MOVE_DELAY = 0.2f;
    static constexpr float CRITICAL_FADE_OUT_MOVE_DISTANCE = 80;
    static constexpr float CRITICAL_FADE_OUT_MOVE_TIME = 0.3f;
    static constexpr const char* CHARACTER_MOVE_SE_ID = "se_11_step";
    static constexpr const char* ITEM_DROP_SE_ID = "se_05_drop";
    static constexpr const char* CHARACTER_USE_SKILL_SE_ID = "se_11_skill_start";
    static constexpr const char* USE_SKILL_EFFECT_RESOURCE_ID = "battle_effect_skill_invoke";
    static constexpr float ATTACK_IMTERVAL = 0.0f;
    static constexpr float ITEM_DROP_WAIT_COUNT = 0.0f;
    static constexpr const char* START_SE_ID = "se_05_start";
    static constexpr const char* COMPLETE_SE_ID = "se_05_complete";
    static constexpr const char* OUTBREAK_SE_ID = "se_06_outbreak";
    static constexpr const char* TARGET_DOWN_SE_ID = "se_05_target_down";
    static constexpr const char* BANNER_TRIGGER = "in";
    static constexpr const char* TRESPASSING_OUT_STATE = "Base Layer.e_training_here_out";
    static constexpr float BANNER_FIRST_CUE = 0.2f;
    static constexpr float BANNER_SECOND_CUE = 2.0f;

    // The pointers are borrowed: nothing in this struct frees them, so the objects must outlive
    // the panel's use of them. Each pointer field starts null, while the template names are copies
    // held by value.
    struct Parts {
        Platform::UI::Text* itemCountText = nullptr;
        Platform::UI::Text* crashCountText = nullptr;
        std::vector<TrainingCharacter*> characterList;
        Platform::Engine::GameObject* effectRoot = nullptr;
        Platform::Engine::GameObject* enemyRoot = nullptr;
        std::string enemy;  // the target's template
        TrainingDropItemList* itemList = nullptr;
        std::string item;  // the drop's template
        TrainingGaugeList* trainingGauge = nullptr;
        EnemyHpGaugeList* enemyHpGauge = nullptr;
        ::VRDA::UI::Component::Button::ToggleButton* speedToggle = nullptr;
        Platform::Animation::Animator* trainingStart = nullptr;
        Platform::Animation::Animator* trainingComplete = nullptr;
        Platform::Animation::Animator* trainingTrespassing = nullptr;
        Platform::Engine::GameObject* skillBgObject = nullptr;
        std::string criticalPrefab;  // the critical text's template
        Platform::Engine::GameObject* criticalRoot = nullptr;
    };
    // Replaces the whole set rather than merging: a field left unset in the argument ends up null
    // or empty here, even if an earlier call had filled it.
    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // The start data is shared and read-only, so a coroutine that holds the pointer keeps the
    // record alive across its suspensions without copying it.
    Platform::Engine::OwnedTask<void> Init(std::shared_ptr<const StartData> data, std::int32_t trainingId,
                                           bool isResume, bool isSpeedUp);
    // There is one slot per event, so a second registration replaces the first. A slot that was
    // not set is an empty std::function, and calling that throws std::bad_function_call, so it
    // must be tested before the call.
    void RegisterClickPauseButtonCallback(Callback callback) {
        m_onClickPauseButtonCallback = std::move(callback);
    }
    void RegisterCompleteCallback(Callback callback) { m_onCompleteCallback = std::move(callback); }
    void RegisterTrespassingFightCallback(Callback callback) {
        m_onTrespassingFightCallback = std::move(callback);
    }
    Platform::Task<void> OnClickPauseButton();
    void Pause();
    void UnPause();
    void OnClickSpeedToggle();

    bool IsPause() const noexcept { return m_isPause; }
    // Writes the flag and nothing else: it does not go through Pause, UnPause or ApplyTimeScale.
    void SetIsPause(bool value) noexcept { m_isPause = value; }
    bool IsSpeedUp() const noexcept { return m_isSpeedUp; }
    // A bare write as well, so no call to ApplyTimeScale follows from it.
    void SetIsSpeedUp(bool value) noexcept { m_isSpeedUp = value; }

    TrainingState State() const noexcept { return m_state; }
    std::int32_t Progress() const noexcept { return m_progress; }
    std::int32_t DropItemCount() const noexcept { return m_dropItemCount; }
    // The event the last report named for an intruder, 0 for none.
    std::int32_t TrespassingEventID() const noexcept { return m_trespassingEventId; }
    TrainingEnemy* Enemy(EnemyPosition position) const;
    // Returned by reference to the member: a caller that keeps the list beyond the panel's
    // lifetime, or across a change to it, needs its own copy.
    const std::vector<std::shared_ptr<const FighterData>>& FighterList() const noexcept {
        return m_fighterDataList;
    }

protected:
    void Update() override;

private:
    // Handed around by shared_ptr, so the holders see the same hit count and flags and the record
    // lives until the last of them lets go. A fresh record is waiting, has no hits and has not
    // begun its end.
    struct AttackRecord {
        AttackData data;
        int hitCount = 0;
        bool isWaiting = true;
        bool isEndStarted = false;
    };

    Platform::Engine::OwnedTask<void> OnCharacterIn();
    Platform::Engine::OwnedTask<void> OnStart();
    // The id is taken by value because a coroutine copies its parameters into its frame. A
    // reference could dangle once the caller's string is gone and the coroutine resumes. The same
    // holds for the Load methods and for the attack data of OnDamage.
    Platform::Engine::OwnedTask<void> PlayBanner(Platform::Animation::Animator* banner, std::string seId);
    Platform::Engine::OwnedTask<void> OnConnect();
    Platform::Engine::OwnedTask<void> OnEnemyIn();
    Platform::Engine::OwnedTask<void> OnAttack();
    Platform::Engine::OwnedTask<void> OnAttackEnd(std::shared_ptr<AttackRecord> record);
    Platform::Engine::OwnedTask<void> OnDamage(AttackData data);
    Platform::Engine::OwnedTask<void> ItemDrop();
    Platform::Engine::OwnedTask<void> PlayFadeOutMoveCritical();
    Platform::Engine::OwnedTask<void> OnHappenTrespassingFight();
    Platform::Engine::OwnedTask<void> OnComplete();
    Platform::Engine::OwnedTask<void> LoadSe(std::string id);
    Platform::Engine::OwnedTask<void> LoadVoice(std::string id);
    Platform::Engine::OwnedTask<void> LoadPrefab(std::string id);
    Platform::Engine::OwnedTask<void> LoadAttackSe(std::int32_t key, std::string id);
    void StartAttackEnd(const std::shared_ptr<AttackRecord>& record, const char* why);
    // After an attack: the next one, or the exchange once the target is down or the list is out.
    void NextAttack(const AttackData& attack);
    void ApplyTimeScale() const;
    void WriteCounters(bool separated);
    // Being const, this cannot use operator[] on the map, which would insert an empty entry for an
    // unknown id.
    ClipPtr Se(const std::string& id) const;
    ClipPtr Voice(const std::string& id) const;
    void PlayClip(const ClipPtr& clip) const;

    Parts m_parts;
    bool m_isPause = false;
    bool m_isSpeedUp = false;
    TrainingState m_state = TrainingState::Wait;
    // The record is const, so newer progress arrives by swapping the pointer. A copy of the
    // pointer held across a suspension keeps the older values.
    std::shared_ptr<const ProgressData> m_progressData;
    // A plain number, not an attack record, despite its name.
    std::size_t m_attackData = 0;
    // The list does not own the enemies: clearing it or removing an entry destroys none of them.
    std::vector<TrainingEnemy*> m_enemyList;
    std::vector<std::shared_ptr<const FighterData>> m_fighterDataList;
    std::map<std::string, ClipPtr> m_trainingSeDic;
    std::map<std::string, ClipPtr> m_trainingVoiceDic;
    std::map<std::string, std::shared_ptr<Platform::Assets::TemplateReference>> m_trainingEffectDic;
    // Keyed by number, unlike the maps above, so the string ids that Se and Voice take do not fit
    // it.
    std::map<std::int32_t, ClipPtr> m_attackSeDic;
    std::int32_t m_progress = 0;
    std::int32_t m_dropItemCount = 0;
    float m_waitTimer = 0;
    std::int32_t m_trainingId = 0;
    bool m_isFirstTurn = true;
    std::int32_t m_trespassingEventId = 0;
    bool m_isSpeedToggleBound = false;
    Callback m_onClickPauseButtonCallback;
    Callback m_onCompleteCallback;
    Callback m_onTrespassingFightCallback;
};

}  // namespace VRDA::UI::Scene::Training::TRA002::UI
