/*
 * Carries fight state to the screen: HP sums per side, special gauges, faces, yell marks and
 * damage numbers. Init and UpdateTeamStatusView add up the HP of the stage's characters and pass
 * the sums to the team views, or to the plain labels when there are no team views. Position is the
 * key to the panel work: its side picks the team view, its value the entry in m_statusViews. State
 * is recorded here before a panel is looked up, so the getters answer even when no panel is set.
 */
#include "ui/scene/battle/bat002/ui/UIManager.h"

#include "infrastructure/data/fight/FightResources.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/scene/battle/bat002/ui/BattleStage.h"
#include "ui/scene/battle/bat002/ui/DamageMessage.h"
#include "ui/scene/battle/bat002/ui/FighterStatusView.h"
#include "ui/scene/battle/bat002/ui/MiniCharacter.h"
#include "ui/scene/battle/bat002/ui/StageAttribute.h"
#include "ui/scene/battle/bat002/ui/TeamStatusView.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {
namespace {

std::size_t SideOf(Domain::Fight::Position::IType position) {
    return Domain::Fight::Position::IsPlayer(position) ? 0 : 1;
}
// The value goes unchecked into the six entries of m_statusViews, so callers must pass a position
// from 0 to 5.
std::size_t IndexOf(Domain::Fight::Position::IType position) {
    return static_cast<std::size_t>(Domain::Fight::Position::Value(position));
}

void SetActive(Platform::Engine::GameObject* object, bool isActive) {
    if (object != nullptr)
        object->SetActive(isActive);
}

}  // namespace

void UIManager::Init(const Infrastructure::Data::Fight::FightResources& fightResources,
                     BattleStage& battleStage, bool isSpeedUp) {
    // Init adds onto these sums, so they start from zero in case it runs again.
    m_teamHp = {};
    m_teamHpMax = {};
    for (const auto& [position, record] : fightResources.m_fighterResourceData()) {
        const MiniCharacter* character = battleStage.GetCharacterByPosition(position);
        // A fighter with no character on the stage counts for neither sum and its panel is not
        // initialised.
        if (character == nullptr)
            continue;
        m_teamHp[SideOf(position)] += character->HP();
        m_teamHpMax[SideOf(position)] += character->HPMax();
        if (FighterStatusView* view = GetFighterStatusView(position))
            view->Init(record, character->Power());
    }
    ShowTeamHp();
    if (m_parts.playerTeamStatusView != nullptr)
        m_parts.playerTeamStatusView->Init(m_teamHp[0], m_teamHpMax[0]);
    if (m_parts.enemyTeamStatusView != nullptr)
        m_parts.enemyTeamStatusView->Init(m_teamHp[1], m_teamHpMax[1]);
    // The views hold their starting HP by now, so equal sums start no animation here; the call
    // fills the special gauges.
    UpdateTeamStatusView(battleStage);
    if (m_parts.stageAttribute != nullptr)
        m_parts.stageAttribute->SetStageAttributeIcon(fightResources.StageAttribute());
    m_isSpeedOn = isSpeedUp;
    if (m_parts.gameSpeedButton != nullptr)
        m_parts.gameSpeedButton->SetState(isSpeedUp);
}

void UIManager::UpdateTeamStatusView(BattleStage& battleStage) {
    std::array<std::int32_t, 2> hp{};
    for (const MiniCharacter* character : battleStage.GetAllCharacter()) {
        if (character == nullptr)
            continue;
        hp[SideOf(character->FighterPosition())] += character->HP();
        if (FighterStatusView* view = GetFighterStatusView(character->FighterPosition()))
            view->SetSpecialSkillGauge(character->Power());
    }
    // Summed in a local array first, so m_teamHp changes in one step; the maxima stay as Init left
    // them.
    m_teamHp = hp;
    ShowTeamHp();
    constexpr float HP_ANIME_DURATION = 0.5f;
    if (m_parts.playerTeamStatusView != nullptr)
        m_parts.playerTeamStatusView->UpdateHP(hp[0], HP_ANIME_DURATION);
    if (m_parts.enemyTeamStatusView != nullptr)
        m_parts.enemyTeamStatusView->UpdateHP(hp[1], HP_ANIME_DURATION);
}

FighterStatusView* UIManager::GetFighterStatusView(Position position) const {
    // The team view folds the position to a slot from 0 to 2 by itself, so the full position is
    // passed on.
    TeamStatusView* team = SideOf(position) == 0 ? m_parts.playerTeamStatusView : m_parts.enemyTeamStatusView;
    return team != nullptr ? team->GetFighterStatusView(position) : nullptr;
}

// Writes the plain labels, a fallback for a scene with neither team view; one view is enough to
// leave both labels alone.
void UIManager::ShowTeamHp() {
    // The team views draw their own labels, running to each new value.
    if (m_parts.playerTeamStatusView != nullptr || m_parts.enemyTeamStatusView != nullptr)
        return;
    if (m_parts.playerHpLabel != nullptr)
        m_parts.playerHpLabel->SetText(
            Platform::Text::Format::Composite("{0}/{1}", m_teamHp[0], m_teamHpMax[0]));
    if (m_parts.enemyHpLabel != nullptr)
        m_parts.enemyHpLabel->SetText(
            Platform::Text::Format::Composite("{0}/{1}", m_teamHp[1], m_teamHpMax[1]));
}

void UIManager::UpdateYellView(MiniCharacter& character) {
    // Yell gauges are updated for the player's side alone; an enemy character is ignored.
    if (!Domain::Fight::Position::IsPlayer(character.FighterPosition()))
        return;
    if (FighterStatusView* view = GetFighterStatusView(character.FighterPosition()))
        view->UpdateYellGaugeAndPlayEffect(character.Yell());
}

void UIManager::ChangeYellTarget(Position position) {
    // All three player positions are rewritten, which clears the old target: position 1 leaves
    // false, true, false. A value of 3 or more clears all three.
    for (std::size_t i = 0; i < 3; ++i) {
        m_statusViews[i].yellTarget = IndexOf(position) == i;
        if (FighterStatusView* view =
                GetFighterStatusView(Domain::Fight::Position::CreateBy(static_cast<std::int32_t>(i))))
            view->SwitchToYellTarget(m_statusViews[i].yellTarget);
    }
}

void UIManager::SetActiveBlackMask(bool isActive) {
    SetActive(m_parts.blackMask, isActive);
}
void UIManager::SetActiveSkipButton(bool isActive) {
    SetActive(m_parts.skipButton, isActive);
}
// The skip button and the black mask are not part of this group and keep their state.
void UIManager::SetActiveBattleUI(bool isActive) {
    SetActive(m_parts.yellButtonGroup, isActive);
    SetActive(m_parts.pauseButton, isActive);
    if (m_parts.gameSpeedButton != nullptr)
        m_parts.gameSpeedButton->GetGameObject().SetActive(isActive);
}
void UIManager::SetActiveYellButtonGroup(bool isActive) {
    SetActive(m_parts.yellButtonGroup, isActive);
}

Platform::Engine::Routine UIManager::CreateDamageMessage(Platform::Engine::Vector3 pos, std::int32_t damage) {
    if (m_parts.damageMessageParent == nullptr ||
        !Platform::Engine::Templates::Contains(m_parts.damageMessageTemplate))
        co_return;
    Platform::Engine::GameObject* object =
        Platform::Engine::Templates::Instantiate(m_parts.damageMessageTemplate, m_parts.damageMessageParent);
    auto* message = object->GetComponent<DamageMessage>();
    if (message == nullptr) {
        // The instance has no component to fade it out, so it is destroyed here or it would stay
        // on screen.
        Platform::Engine::Destroy(object);
        co_return;
    }
    // Value and place are set before the animation starts; the message is destroyed when it has
    // ended.
    message->SetDamageValue(damage);
    object->GetTransform().SetLocalPosition(pos);
    co_yield message->PlayFadeOutMove();
    message->Destroy();
}

bool UIManager::ChangeSpeedButton() {
    m_isSpeedOn = !m_isSpeedOn;
    if (m_parts.gameSpeedButton != nullptr)
        m_parts.gameSpeedButton->SetState(m_isSpeedOn);
    return m_isSpeedOn;
}

bool UIManager::IsSpeedButtonOn() const {
    return m_isSpeedOn;
}

void UIManager::ChangeFace(Position position, FaceType face) {
    StatusView& view = m_statusViews[IndexOf(position)];
    // Later faces leave lowHp set, so RevertFace knows to return to HpRow.
    if (face == FaceType::HpRow)
        view.lowHp = true;
    view.face = face;
    if (FighterStatusView* shown = GetFighterStatusView(position))
        shown->ChangeFace(face);
}

void UIManager::RevertFace(Position position) {
    StatusView& view = m_statusViews[IndexOf(position)];
    // HpRow, then another face, then a revert gives HpRow; without the first step it gives Normal.
    view.face = view.lowHp ? FaceType::HpRow : FaceType::Normal;
    if (FighterStatusView* shown = GetFighterStatusView(position))
        shown->RevertFace();
}

void UIManager::ShowKnockedOut(Position position) {
    m_statusViews[IndexOf(position)].knockedOut = true;
    if (FighterStatusView* shown = GetFighterStatusView(position))
        shown->Dead();
}

UIManager::FaceType UIManager::Face(Position position) const {
    return m_statusViews[IndexOf(position)].face;
}
bool UIManager::IsKnockedOutShown(Position position) const {
    return m_statusViews[IndexOf(position)].knockedOut;
}
bool UIManager::IsYellTarget(Position position) const {
    return m_statusViews[IndexOf(position)].yellTarget;
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
