#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/team/TeamFighterData.h"
#include "infrastructure/data/team/TrainingEditData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::UI {
class Button;
}
namespace VRDA::UI::Scene::Common::Team {
class TeamEditTrainingGroup;
}
namespace VRDA::UI::Scene::Battle::BAT001::UI {
class FightStartButton;
}

namespace VRDA::UI::Scene::Training::TRA001::UI {

// The player's training teams through the training team group, with the start button and its TP cost.
// It sends nothing: the start, the cancel and every slot tap go to the scene.
class TrainingTeamPanel final : public ::VRDA::UI::Common::UIPanelBase {
public:
    using StartCallback = std::function<Platform::Task<void>(std::int32_t)>;
    using Callback = std::function<Platform::Task<void>()>;
    // (the slot's fighter id, the fighter ids of the shown team)
    using SlotCallback = std::function<Platform::Task<void>(std::int32_t, std::vector<std::int32_t>)>;
    using EditData = Infrastructure::Data::Shared<Infrastructure::Data::Team::TrainingEditData>;
    using Fighters = Infrastructure::Data::List<Infrastructure::Data::Team::TeamFighterData>;

    const std::string START_BUTTON_TEXT = "トレーニング開始";
    const std::string REQUIRE_POINT_TEXT = "消費TP";

    struct TeamParts {
        Common::Team::TeamEditTrainingGroup* teamEditTrainingGroup = nullptr;
        Battle::BAT001::UI::FightStartButton* trainingStartButton = nullptr;
        Platform::UI::Button* cancelButton = nullptr;
    };

    void SetTeamParts(const TeamParts& parts) { m_team = parts; }
    const TeamParts& GetTeamParts() const noexcept { return m_team; }

    Platform::Engine::OwnedTask<void> Initialize(EditData trainingEditData, Fighters fighters);
    void SetTp(std::int32_t requireTp);
    void SetTeam(EditData trainingEditData);
    // The shown team's three fighter ids with fighterId put into the tapped slot.
    std::vector<std::int32_t> CreateTeamData(std::int32_t fighterId) const;
    std::int32_t TopTeamNum() const;
    // A team with an empty slot cannot be started.
    void UpdateStartButtonState();

    void RegisterClickTrainingStartButtonCallback(StartCallback callback) {
        m_onClickTrainingStartButtonCallback = std::move(callback);
    }
    void RegisterClickCancelButtonCallback(Callback callback) {
        m_onClickCancelButtonCallback = std::move(callback);
    }
    void RegisterTrainingFighterSlotCallback(SlotCallback callback) {
        m_onClickTrainingFighterSlotCallback = std::move(callback);
    }

    Platform::Task<void> OnClickTrainingStartButton();
    Platform::Task<void> OnClickCancelButton();
    Platform::Task<void> OnClickTrainingFighterSlot(std::int32_t fighterId, std::vector<std::int32_t> team);

protected:
    void Update() override;

private:
    TeamParts m_team;
    StartCallback m_onClickTrainingStartButtonCallback;
    Callback m_onClickCancelButtonCallback;
    SlotCallback m_onClickTrainingFighterSlotCallback;
};

}  // namespace VRDA::UI::Scene::Training::TRA001::UI
