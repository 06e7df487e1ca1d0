#pragma once

#include <cstdint>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/EventBannerData.h"
#include "infrastructure/data/training/TrainingData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/training/tra001/ui/TrainingListPanel.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common::Team {
class TrainingFighterSelectDialog;
}

namespace VRDA::UI::Scene::Training::TRA001 {

namespace UI {
class TrainingTeamPanel;
}

// The training list: the courses in two tabs, then the training team for the tapped course and the
// start that hands the run to the training run screen. Its banners and intruder button lead to the
// event screens.
class SceneManager : public Scene::SceneBase {
public:
    using Tab = UI::TrainingListPanel::Tab;

    struct Parts {
        UI::TrainingListPanel* trainingListPanel = nullptr;
        UI::TrainingTeamPanel* trainingTeamPanel = nullptr;
        Common::Team::TrainingFighterSelectDialog* trainingFighterSelectDialog = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }
    const Infrastructure::Data::Shared<Infrastructure::Data::Training::TrainingData>& TappedCourse()
        const noexcept {
        return m_trainingData;
    }
    Tab TappedTab() const noexcept { return m_tab; }

    // Also reached from the row's tap through the list panel.
    Platform::Engine::OwnedTask<void> OnClickTraining(
        Infrastructure::Data::Shared<Infrastructure::Data::Training::TrainingData> training,
        bool anySuspended, Tab tab);
    Platform::Engine::OwnedTask<void> OnTrainingStart(std::int32_t teamNum);
    Platform::Engine::OwnedTask<void> OnTrainingResume();
    Platform::Engine::OwnedTask<void> OnClickCancel();
    Platform::Engine::OwnedTask<void> OnChooseFighter(std::int32_t fighterId);
    Platform::Engine::OwnedTask<void> OnClickTrespassing(std::int32_t eventId);
    Platform::Engine::OwnedTask<void> OnClickBanner(
        Infrastructure::Data::Shared<Infrastructure::Data::Training::EventBannerData> banner);

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    void RegisterHandlers();
    Platform::Engine::OwnedTask<void> OpenTeamChoice(bool afterAbandon);
    Platform::Engine::OwnedTask<void> OnClickFighterSlot(std::int32_t fighterId,
                                                         std::vector<std::int32_t> team);

    Parts m_parts;
    Infrastructure::Data::Shared<Infrastructure::Data::Training::TrainingData> m_trainingData;
    Tab m_tab = Tab::Daily;
    // A start in progress: a second tap meanwhile sends nothing.
    bool m_isStarting = false;
};

}  // namespace VRDA::UI::Scene::Training::TRA001
