#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "domain/fight/AttackResult.h"
#include "domain/fight/Position.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace VRDA::UI::Scene::Battle::BAT002 {
namespace Effect {
class EffectManager;
}
namespace UI {
class BattleStage;
class MiniCharacter;
class UIManager;
}  // namespace UI
}  // namespace VRDA::UI::Scene::Battle::BAT002

namespace VRDA::UI::Scene::Battle::BAT002::Battle {

// Replays the simulated fight one action at a time, the next only once the screen has settled,
// and owns the player's yells, the pause and the game speed.
class BattleManager : public Platform::Engine::Component {
public:
    using AttackResult = Domain::Fight::AttackResult;
    using Position = Domain::Fight::Position::IType;

    static constexpr float NORMAL_GAME_SPEED = 1.0f;
    static constexpr float DOUBLE_GAME_SPEED = 2.0f;
    static constexpr float CHARACTER_MOVE_DURATION = 0.4f;
    static constexpr float SSP_CAMERA_SCALE = 2.0f;
    static constexpr float SSP_ALL_CAMERA_SCALE = 1.6f;
    // Game seconds after which a screen that will not settle is settled by force, so that content
    // never hangs the fight.
    static constexpr float SETTLE_TIME_LIMIT = 10.0f;

    struct Parts {
        UI::BattleStage* battleStage = nullptr;
        UI::UIManager* uiManager = nullptr;
        Effect::EffectManager* effectManager = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }

    void Init(std::vector<AttackResult> attackResultDataList);
    Platform::Engine::Routine StartBattle();
    Platform::Engine::Routine ProcBattle();
    Platform::Engine::Routine ProcNormalAttack(AttackResult result);
    Platform::Engine::Routine ProcSkillAttack(AttackResult result);
    Platform::Engine::Routine ProcSpecialSkillAttack(AttackResult result);
    bool CheckNextStep() const;
    void UpdateStatus(const AttackResult& result);

    void SendYellSelectFighter();
    void SelectYellTargetFighter(std::int32_t buttonIdx);
    void SelectYellTargetFighter(UI::MiniCharacter* character);
    void AutoSelectYellTargetFighter();

    void Pause();
    void Resume();
    void UpdateGameSpeed(bool isDouble);

    UI::MiniCharacter* YellTargetFighter() const noexcept { return m_yellTargetFighter; }
    bool IsEnableYell() const noexcept { return m_isEnableYell; }
    float CurrentTimeScale() const noexcept { return m_currentTimeScale; }
    const std::vector<AttackResult>& AttackResultDataList() const noexcept { return m_attackResultDataList; }
    bool IsPause = false;

private:
    // Until the screen has settled, at most SETTLE_TIME_LIMIT game seconds; then by force.
    Platform::Engine::Routine WaitNextStep();
    // Until the fighters hit by the last attack lie down, with the same bound.
    Platform::Engine::Routine WaitKnockOut(std::vector<Position> positions);
    void ForceSettle(const char* waitingFor);
    void NoteDead(const AttackResult& result);

    Parts m_parts;
    float m_currentTimeScale = NORMAL_GAME_SPEED;
    std::vector<AttackResult> m_attackResultDataList;
    bool m_isEnableYell = true;
    UI::MiniCharacter* m_yellTargetFighter = nullptr;
    std::set<Position> m_markedDead;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Battle
