#pragma once

#include <cstdint>
#include <memory>

#include "infrastructure/data/training/TrainingResultData.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/training/tra003/ui/ResultPanel.h"
#include "ui/shell/project/SceneBase.h"

namespace Platform::UI {
class Image;
}
namespace VRDA::UI::Scene::Common {
class StoryOpenDialog;
}
namespace VRDA::UI::Scene::Dialog {
class FighterRankUpDialog;
class PlayerRankUpDialog;
class ResultItemAcquisitionDialog;
}  // namespace VRDA::UI::Scene::Dialog

namespace VRDA::UI::Scene::Training::TRA003 {

// The training result: reports the finished run, plays the result panel through with the rank-up
// and story dialogs between its steps, and goes back to the training list after the rewards.
class SceneManager : public Scene::SceneBase {
public:
    struct Parts {
        Platform::UI::Image* bgImage = nullptr;
        UI::ResultPanel* trainingResultPanel = nullptr;
        Dialog::PlayerRankUpDialog* playerRankUpDialog = nullptr;
        Dialog::FighterRankUpDialog* characterRankUpDialog = nullptr;
        Common::StoryOpenDialog* storyOpenDialog = nullptr;
        Dialog::ResultItemAcquisitionDialog* itemDialog = nullptr;
    };
    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }

    bool IsFinishedAnim() const noexcept { return m_isFinishedAnim; }
    bool IsEndVoice() const noexcept { return m_isEndVoice; }
    const std::shared_ptr<const Infrastructure::Data::Training::TrainingResultData>& ResultData()
        const noexcept {
        return m_resultData;
    }
    // The full-screen tap, as the panel runs it.
    Platform::Task<void> OnTap();

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    Platform::Engine::OwnedTask<void> WaitVoice(double seconds);
    Platform::Engine::OwnedTask<void> ShowRewards();

    Parts m_parts;
    std::shared_ptr<const Infrastructure::Data::Training::TrainingResultData> m_resultData;
    UI::ResultPanel::ImageMap m_fighterImageList;
    std::int32_t m_trainingId = 0;
    bool m_isFinishedAnim = false;
    bool m_isEndVoice = false;
};

}  // namespace VRDA::UI::Scene::Training::TRA003
