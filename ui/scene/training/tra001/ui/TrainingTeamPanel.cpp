/*
 * Connects the training team group and the start button to the scene's callbacks. Initialize
 * builds the group first and then listens to its slots; from then on taps are passed outwards, and
 * SetTeam brings a changed team back in. The group holds the team, so the panel asks it for ids,
 * the top team number and completeness instead of keeping copies. Every part may be absent, and
 * each method then skips it or returns an empty value.
 */
#include "ui/scene/training/tra001/ui/TrainingTeamPanel.h"

#include <utility>

#include "ui/scene/battle/bat001/ui/FightStartButton.h"
#include "ui/scene/common/team/TeamEditTrainingGroup.h"

namespace VRDA::UI::Scene::Training::TRA001::UI {

// The start button is connected even when there is no group. The slot callback and the first
// button state wait until the group has been built, because both depend on it.
Platform::Engine::OwnedTask<void> TrainingTeamPanel::Initialize(EditData trainingEditData,
                                                                Fighters fighters) {
    if (m_team.trainingStartButton != nullptr) {
        m_team.trainingStartButton->RegisterOnClickEventCallBack(
            [this] { return OnClickTrainingStartButton(); });
    }
    if (m_team.teamEditTrainingGroup == nullptr) {
        co_return;
    }
    Platform::Task<void> building =
        m_team.teamEditTrainingGroup->Initialize(std::move(trainingEditData), std::move(fighters));
    co_await building;
    m_team.teamEditTrainingGroup->RegisterTrainingFighterSlotCallback(
        [this](std::int32_t fighterId, std::vector<std::int32_t> team) {
            return OnClickTrainingFighterSlot(fighterId, std::move(team));
        });
    UpdateStartButtonState();
}

void TrainingTeamPanel::SetTp(std::int32_t requireTp) {
    if (m_team.trainingStartButton != nullptr) {
        m_team.trainingStartButton->Initialize(START_BUTTON_TEXT, REQUIRE_POINT_TEXT, requireTp);
    }
}

void TrainingTeamPanel::SetTeam(EditData trainingEditData) {
    if (m_team.teamEditTrainingGroup != nullptr) {
        m_team.teamEditTrainingGroup->SetTeam(std::move(trainingEditData));
    }
    UpdateStartButtonState();
}

// Without a group the result is an empty list, so a caller must not count on three ids.
std::vector<std::int32_t> TrainingTeamPanel::CreateTeamData(std::int32_t fighterId) const {
    return m_team.teamEditTrainingGroup != nullptr
               ? m_team.teamEditTrainingGroup->GetChangedFighterTeam(fighterId)
               : std::vector<std::int32_t>{};
}

std::int32_t TrainingTeamPanel::TopTeamNum() const {
    return m_team.teamEditTrainingGroup != nullptr ? m_team.teamEditTrainingGroup->TopTeamNum() : 0;
}

// A missing group counts as an incomplete team, so the warning is shown then too.
void TrainingTeamPanel::UpdateStartButtonState() {
    if (m_team.trainingStartButton == nullptr) {
        return;
    }
    const bool complete =
        m_team.teamEditTrainingGroup != nullptr && m_team.teamEditTrainingGroup->IsTeamEnable();
    m_team.trainingStartButton->SetWaringActive(!complete);
}

// Asks the group again on each update, so a change made inside it reaches the button without any
// notice to this panel.
void TrainingTeamPanel::Update() {
    UpdateStartButtonState();
}

Platform::Task<void> TrainingTeamPanel::OnClickTrainingStartButton() {
    if (m_onClickTrainingStartButtonCallback) {
        // The copy stays alive in this coroutine until the scene's task ends, even if another
        // callback is registered meanwhile. The two handlers below do the same.
        StartCallback callback = m_onClickTrainingStartButtonCallback;
        // The team number is read at the tap, so it is the team on top at that moment, or 0
        // without a group.
        Platform::Task<void> running = callback(TopTeamNum());
        co_await running;
    }
}

Platform::Task<void> TrainingTeamPanel::OnClickCancelButton() {
    if (m_onClickCancelButtonCallback) {
        Callback callback = m_onClickCancelButtonCallback;
        Platform::Task<void> running = callback();
        co_await running;
    }
}

Platform::Task<void> TrainingTeamPanel::OnClickTrainingFighterSlot(std::int32_t fighterId,
                                                                   std::vector<std::int32_t> team) {
    if (m_onClickTrainingFighterSlotCallback) {
        SlotCallback callback = m_onClickTrainingFighterSlotCallback;
        Platform::Task<void> running = callback(fighterId, std::move(team));
        co_await running;
    }
}

}  // namespace VRDA::UI::Scene::Training::TRA001::UI
