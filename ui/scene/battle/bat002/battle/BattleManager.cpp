/*
 * Steps through a list of simulated attacks with nested routines: an entry that has damages is
 * sent by its skill number to one of three attack routines, which play the attacker's animation,
 * credit its power and wait on the stage. Fighters marked dead are collected on the way, so that a
 * wait that runs out knows whom to put down. Player input runs beside this: yells fill the chosen
 * fighter's gauge, while pause and speed act through the engine's time scale. The parts and the
 * attack list have to be set before the replay starts.
 */
#include "ui/scene/battle/bat002/battle/BattleManager.h"

#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "ui/scene/battle/bat002/effect/EffectManager.h"
#include "ui/scene/battle/bat002/ui/BattleStage.h"
#include "ui/scene/battle/bat002/ui/MiniCharacter.h"
#include "ui/scene/battle/bat002/ui/UIManager.h"
#include "ui/shell/defines/FightConstant.h"

namespace VRDA::UI::Scene::Battle::BAT002::Battle {
namespace {

using Defines::FightConstant;
using Platform::Engine::Time;
using Platform::Text::Format::Composite;
using PositionType = Domain::Fight::Position;
using Skill = Domain::Fight::SkillNumber;
namespace Wait = Platform::Engine::Wait;

// Keeps the order of the damages and any repeated position; a repeat only means WaitKnockOut tests
// the same fighter twice.
std::vector<PositionType::IType> DamagedPositions(const Domain::Fight::AttackResult& result) {
    std::vector<PositionType::IType> positions;
    for (const auto& damage : result.Damages())
        positions.push_back(damage.Position());
    return positions;
}

}  // namespace

void BattleManager::Init(std::vector<AttackResult> attackResultDataList) {
    m_attackResultDataList = std::move(attackResultDataList);
}

Platform::Engine::Routine BattleManager::StartBattle() {
    co_yield ProcBattle();
}

Platform::Engine::Routine BattleManager::ProcBattle() {
    Platform::Log::Debug("start fight process");
    std::size_t cnt = 0;
    // The size is read once, so the list must not be replaced while this routine is suspended
    // inside the loop.
    const std::size_t max = m_attackResultDataList.size();
    for (std::size_t i = 0; i < max; ++i) {
        const AttackResult result = m_attackResultDataList[i];
        // Counts skipped entries too: the first of 12 is logged as 1/12, whether or not it has
        // damages.
        ++cnt;
        std::string entry =
            Composite("from position {0}\n", PositionType::Value(result.Attacker().Position()));
        for (const auto& damage : result.Damages())
            entry += Composite("to position {0}, damage is {1}\n", PositionType::Value(damage.Position()),
                               damage.Damage());
        Platform::Log::Debug(Composite("バトル：{0}/{1}", cnt, max));
        Platform::Log::Debug(entry);
        // The normal and special attack routines call front() on the damages, which needs at least
        // one; an entry without targets is logged and passed over.
        if (result.Damages().empty())
            continue;
        switch (result.SkillNumber()) {
            case Skill::Normal1:
            case Skill::Normal2:
                co_yield ProcNormalAttack(result);
                break;
            case Skill::Skill1:
            case Skill::Skill2:
                co_yield ProcSkillAttack(result);
                break;
            case Skill::SpecialSkill1:
            case Skill::SpecialSkill2:
            case Skill::SpecialSkill3:
                co_yield ProcSpecialSkillAttack(result);
                break;
            // An unlisted skill number plays nothing, and the loop goes on with the next entry.
            default:
                break;
        }
    }
    Platform::Log::Debug("finish fight process");
}

// The first damage alone decides where the attacker moves, while the animation gets the whole
// result. The result is taken by value so that the coroutine frame keeps it alive across
// suspensions.
Platform::Engine::Routine BattleManager::ProcNormalAttack(AttackResult result) {
    UI::BattleStage& stage = *m_parts.battleStage;
    UI::MiniCharacter* attacker = stage.GetCharacterByPosition(result.Attacker().Position());
    const Position targetPosition = result.Damages().front().Position();
    // Done before the first suspension, so a forced settle during this action already knows who
    // has to end up lying down.
    NoteDead(result);
    co_yield attacker->NewCurveMoveToTarget(stage.GetAttackMiddlePosition(targetPosition),
                                            stage.GetAttackPosition(targetPosition), CHARACTER_MOVE_DURATION);
    const UI::MiniCharacter::Scene scene{this, m_parts.effectManager, m_parts.uiManager, m_parts.battleStage};
    // Started but not yet awaited, so the power and the team view are updated without waiting for
    // the strike to end.
    const Platform::Engine::RoutineHandle attack =
        attacker->StartCoroutine(attacker->PlayNormalAttack(result, scene));
    UpdateStatus(result);
    // The last blow ends on the knock-out: the strike is not awaited, the attacker does not move
    // back, and the KO effect follows once the target is down.
    if (result.IsLastAttack()) {
        m_parts.uiManager->SetActiveYellButtonGroup(false);
        std::vector<Position> fallen;
        fallen.push_back(targetPosition);
        co_yield WaitKnockOut(std::move(fallen));
        co_yield m_parts.effectManager->PlayKO();
        co_return;
    }
    // The move back has to wait for the strike, since both drive the same character.
    co_yield attack;
    co_yield attacker->NewMoveBack(CHARACTER_MOVE_DURATION);
    co_yield WaitNextStep();
}

// Here the power is credited only after the animation has ended, unlike in the normal attack. The
// skill face stays on through the settling or the KO effect, and both exits have to revert it.
Platform::Engine::Routine BattleManager::ProcSkillAttack(AttackResult result) {
    UI::MiniCharacter* attacker = m_parts.battleStage->GetCharacterByPosition(result.Attacker().Position());
    const Position attackerPosition = result.Attacker().Position();
    NoteDead(result);
    m_parts.uiManager->ChangeFace(attackerPosition, FightConstant::FaceType::Skill);
    const UI::MiniCharacter::Scene scene{this, m_parts.effectManager, m_parts.uiManager, m_parts.battleStage};
    const Platform::Engine::RoutineHandle attack =
        attacker->StartCoroutine(attacker->PlaySpecialAttack(result, scene));
    co_yield attack;
    UpdateStatus(result);
    if (!result.IsLastAttack()) {
        co_yield WaitNextStep();
        m_parts.uiManager->RevertFace(attackerPosition);
        co_return;
    }
    m_parts.uiManager->SetActiveYellButtonGroup(false);
    // Waits for all the damaged fighters, not just the first: with three damages, three fighters
    // must be down before the KO effect.
    co_yield WaitKnockOut(DamagedPositions(result));
    co_yield m_parts.effectManager->PlayKO();
    m_parts.uiManager->RevertFace(attackerPosition);
}

Platform::Engine::Routine BattleManager::ProcSpecialSkillAttack(AttackResult result) {
    UI::BattleStage& stage = *m_parts.battleStage;
    Effect::EffectManager& effects = *m_parts.effectManager;
    UI::MiniCharacter* attacker = stage.GetCharacterByPosition(result.Attacker().Position());
    const Position attackerPosition = result.Attacker().Position();
    const Position firstTarget = result.Damages().front().Position();
    NoteDead(result);
    m_parts.uiManager->ChangeFace(attackerPosition, FightConstant::FaceType::Skill);
    // Yells are refused from here until the battle UI has been called back. An early exit added in
    // between would have to set the flag again.
    m_isEnableYell = false;
    effects.StartCoroutine(effects.FadeBlackBg(true, Effect::EffectManager::BLACK_IN_DUTATION));
    const UI::MiniCharacter::Scene scene{this, m_parts.effectManager, m_parts.uiManager, m_parts.battleStage};
    const Platform::Engine::RoutineHandle attack =
        attacker->StartCoroutine(attacker->PlaySpecialAttack(result, scene));
    co_yield attack;
    // The first damaged position picks the camera point in both cases; a single target uses scale
    // 2.0, several use 1.6.
    if (result.IsSingle())
        effects.StartCoroutine(
            effects.MoveCamera(stage.GetSpecialSkillCamera(firstTarget), SSP_CAMERA_SCALE, 0));
    else
        effects.StartCoroutine(
            effects.MoveCamera(stage.GetSpecialSkillAllCamera(firstTarget), SSP_ALL_CAMERA_SCALE, 0));
    if (!result.IsLastAttack())
        co_yield WaitNextStep();
    else
        co_yield WaitKnockOut(DamagedPositions(result));
    // The white screen must be fully in before the camera, background, face and positions change,
    // so that the jumps stay hidden until the second fade uncovers the stage.
    co_yield effects.FadeWhiteScreen(true, Effect::EffectManager::WHITE_FADE_DUTATION);
    effects.ResetCamera(result.IsLastAttack());
    if (result.IsLastAttack()) {
        for (UI::MiniCharacter* character : stage.GetAllCharacter())
            character->SlowMotion();
        if (result.IsSingle())
            attacker->SetPosition(stage.GetAttackPosition(firstTarget));
    }
    effects.StartCoroutine(effects.FadeBlackBg(false, 0));
    m_parts.uiManager->RevertFace(attackerPosition);
    effects.StartCoroutine(effects.FadeBattleUI(true, 0));
    UpdateStatus(result);
    m_isEnableYell = true;
    co_yield effects.FadeWhiteScreen(false, Effect::EffectManager::WHITE_FADE_DUTATION);
    // Comes after the white has cleared, which would otherwise cover the KO effect.
    if (result.IsLastAttack()) {
        m_parts.uiManager->SetActiveYellButtonGroup(false);
        co_yield effects.PlayKO();
    }
}

// A null entry in the stage's list does not hold up the replay; a present fighter that cannot act
// does, as does a running battle or KO effect.
bool BattleManager::CheckNextStep() const {
    for (const UI::MiniCharacter* character : m_parts.battleStage->GetAllCharacter()) {
        if (character != nullptr && !character->CanAction())
            return false;
    }
    return !m_parts.effectManager->ExistsBattleEffect() && !m_parts.effectManager->IsPlayingKOEffect();
}

// The check comes before the first yield, so a settled screen costs no frame. The limit counts
// game time: at double speed its 10 seconds pass in about 5 real ones, and during a pause the
// count stands still.
Platform::Engine::Routine BattleManager::WaitNextStep() {
    for (float elapsed = 0; !CheckNextStep();) {
        if (elapsed >= SETTLE_TIME_LIMIT) {
            ForceSettle("the next action");
            co_return;
        }
        co_yield Wait::NextFrame();
        elapsed += Time::DeltaTime();
    }
}

// The lambda may hold the positions by reference because the parameter lives in the coroutine
// frame. An empty list counts as down at once; each position given must have a fighter on the
// stage.
Platform::Engine::Routine BattleManager::WaitKnockOut(std::vector<Position> positions) {
    const auto down = [this, &positions] {
        for (const Position position : positions) {
            if (!m_parts.battleStage->GetCharacterByPosition(position)->IsKnockOutState())
                return false;
        }
        return true;
    };
    for (float elapsed = 0; !down();) {
        if (elapsed >= SETTLE_TIME_LIMIT) {
            ForceSettle("the last knock-out");
            co_return;
        }
        co_yield Wait::NextFrame();
        elapsed += Time::DeltaTime();
    }
}

void BattleManager::ForceSettle(const char* waitingFor) {
    std::string holders;
    for (UI::MiniCharacter* character : m_parts.battleStage->GetAllCharacter()) {
        if (character == nullptr)
            continue;
        const bool dead = m_markedDead.contains(character->FighterPosition());
        if (!character->CanAction() || (dead && !character->IsKnockOutState()))
            holders += Composite(" position {0}", PositionType::Value(character->FighterPosition()));
        // Death is tested first, so a fighter stuck on the way down is laid down and not set idle.
        if (dead && !character->IsKnockOutState())
            character->ForceDown();
        else if (!character->CanAction())
            character->ForceIdle();
    }
    // Must precede the clearing below, because the number of playing effects is read here. Each
    // holder brings its own leading space, so positions 1 and 4 read "fighters position 1 position
    // 4".
    Platform::Log::Warning(
        Composite("the fight gave up waiting for {0} after {1} s: fighters{2}, {3} effects playing",
                  waitingFor, SETTLE_TIME_LIMIT, holders.empty() ? std::string(" none") : holders,
                  m_parts.effectManager->PlayingBattleEffectList().size()));
    m_parts.effectManager->ClearBattleEffects();
}

// Marks gather over the fight: a fighter who fell in the third action is still known as dead when
// a wait in the seventh runs out.
void BattleManager::NoteDead(const AttackResult& result) {
    for (const auto& damage : result.Damages()) {
        if (damage.IsDead())
            m_markedDead.insert(damage.Position());
    }
}

void BattleManager::UpdateStatus(const AttackResult& result) {
    m_parts.battleStage->GetCharacterByPosition(result.Attacker().Position())
        ->AddPower(result.Attacker().SPIncreasePoint());
    // The view is refreshed from the stage, so the power has to be added first.
    m_parts.uiManager->UpdateTeamStatusView(*m_parts.battleStage);
}

void BattleManager::SendYellSelectFighter() {
    UI::MiniCharacter* target = m_yellTargetFighter;
    if (!m_isEnableYell || target == nullptr)
        return;
    m_parts.effectManager->PlayYellButtonEffect();
    // The button effect has played by now even if the gauge is full, but a full gauge takes no
    // more and does not start the yell effect again.
    if (target->Yell() > FightConstant::YELL_GAUGE_MAX - 1)
        return;
    target->AddYell(FightConstant::YELL_GAUGE_STEP);
    if (target->Yell() > FightConstant::YELL_GAUGE_MAX - 1) {
        // The yell buttons go away once no player fighter on the stage has a gauge below the
        // maximum.
        bool anyNotFull = false;
        for (UI::MiniCharacter* character : m_parts.battleStage->GetAllCharacter()) {
            if (character != nullptr && PositionType::IsPlayer(character->FighterPosition()) &&
                character->Yell() < FightConstant::YELL_GAUGE_MAX)
                anyNotFull = true;
        }
        if (!anyNotFull)
            m_parts.uiManager->SetActiveYellButtonGroup(false);
        Effect::EffectManager& effects = *m_parts.effectManager;
        effects.StartCoroutine(effects.PlayYellEffect(this, m_parts.uiManager, target));
    }
    m_parts.uiManager->UpdateYellView(*target);
}

// Only indexes 0 to 2 are turned into positions; -1 or 3 leaves the target unchanged.
void BattleManager::SelectYellTargetFighter(std::int32_t buttonIdx) {
    if (buttonIdx < 0 || buttonIdx > 2)
        return;
    SelectYellTargetFighter(m_parts.battleStage->GetCharacterByPosition(PositionType::CreateBy(buttonIdx)));
}

// A fighter with less than 1 HP cannot be chosen, and the earlier target then stays.
void BattleManager::SelectYellTargetFighter(UI::MiniCharacter* character) {
    if (character == nullptr || character->HP() < 1)
        return;
    m_yellTargetFighter = character;
    const Position position = character->FighterPosition();
    m_parts.uiManager->ChangeYellTarget(position);
    if (!PositionType::IsPlayer(position))
        return;
    // Passing over all the fighters clears the old mark in the same loop that sets the new one.
    for (UI::MiniCharacter* other : m_parts.battleStage->GetAllCharacter()) {
        if (other != nullptr)
            other->UpdateYellMark(other->FighterPosition() == position);
    }
}

// Takes the first player fighter alive in the stage's order: with HP of 0, 0 and 35 the third is
// chosen. If none is alive, the target stays as it was.
void BattleManager::AutoSelectYellTargetFighter() {
    for (UI::MiniCharacter* character : m_parts.battleStage->GetAllCharacter()) {
        if (character == nullptr || !PositionType::IsPlayer(character->FighterPosition()))
            continue;
        Platform::Log::Debug(Composite("HP : {0}", character->HP()));
        if (character->HP() > 0) {
            SelectYellTargetFighter(character);
            return;
        }
    }
}

// Leaves m_currentTimeScale alone so that Resume can return to it: a fight at 2.0 goes to 0 and
// back to 2.0.
void BattleManager::Pause() {
    IsPause = true;
    Time::SetTimeScale(0);
}

void BattleManager::Resume() {
    IsPause = false;
    Time::SetTimeScale(m_currentTimeScale);
}

void BattleManager::UpdateGameSpeed(bool isDouble) {
    // Setting a scale during a pause would start the game moving again, so the request is dropped.
    if (IsPause)
        return;
    m_currentTimeScale = isDouble ? DOUBLE_GAME_SPEED : NORMAL_GAME_SPEED;
    Time::SetTimeScale(m_currentTimeScale);
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Battle
