#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/event/TrespassingFightReward.h"
#include "infrastructure/data/fight/FightReward.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/training/tra003/ui/ResultPanel.h"
#include "ui/shell/project/SceneBase.h"
#include "ui/shell/project/SceneConstant.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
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
namespace VRDA::UI::Scene::Battle::BAT003::UI {
class AchievedRewardDialog;
class PointAcqusitionDialog;
}  // namespace VRDA::UI::Scene::Battle::BAT003::UI

namespace VRDA::UI::Scene::Battle::BAT003 {

// The fight result: what the fight handed over is read and the hand-over emptied at once, then the
// outcome, the gauges with their rank-ups, the closeness and the unlocked stories are played through,
// and a tap shows the event points and rewards of an intruder fight and the items before the way back.
// It sends nothing to the server.
class SceneManager : public Scene::SceneBase {
public:
    static constexpr const char* WIN_SE_ID = "se_11_result_win";
    static constexpr const char* LOSE_SE_ID = "se_11_result_lose";
    // Seconds over which the win or lose sound fades once the result voice starts.
    static constexpr float SE_FADE_TIME = 2.0f;

    using ResultPanel = Training::TRA003::UI::ResultPanel;

    struct Parts {
        ResultPanel* resultPanel = nullptr;
        Dialog::PlayerRankUpDialog* playerRankUpDialog = nullptr;
        Dialog::FighterRankUpDialog* characterRankUpDialog = nullptr;
        Common::StoryOpenDialog* storyOpenDialog = nullptr;
        Dialog::ResultItemAcquisitionDialog* itemDialog = nullptr;
        UI::AchievedRewardDialog* achievedRewardDialog = nullptr;
        UI::PointAcqusitionDialog* pointDialog = nullptr;
        Platform::UI::Image* bgImage = nullptr;
        // Laid over the background after a loss.
        Platform::Engine::GameObject* bgMask = nullptr;
    };
    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }

    bool IsTrespassingFight() const noexcept { return m_isTrespassingFight; }
    bool IsFinishedAnim() const noexcept { return m_isFinishedAnim; }
    bool IsEndVoice() const noexcept { return m_isEndVoice; }
    std::int32_t ResultSeChannel() const noexcept { return m_resultSeChannel; }
    const std::optional<Infrastructure::Data::Fight::FightReward>& ResultData() const noexcept {
        return m_resultData;
    }
    Defines::SceneConstant::Type ReturnScene() const noexcept { return m_returnScene; }
    const ResultPanel::ImageMap& FighterImageList() const noexcept { return m_fighterImageList; }

    // Where the tap leads once the dialogs are closed.
    Defines::SceneConstant::Type NextScene() const;

    // The full-screen tap, as the result panel runs it (its button already disabled).
    Platform::Engine::OwnedTask<void> OnTap();

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> OnLoadFighterImage(const std::string& imageId,
                                                                                 bool isWin);
    Platform::Engine::OwnedTask<void> WaitResultVoice(double seconds);
    Platform::Engine::OwnedTask<void> WaitWhileFlag(std::shared_ptr<bool> flag);
    Platform::Engine::OwnedTask<void> ShowTrespassingDialogs();
    Platform::Engine::OwnedTask<void> ShowItemDialog();

    Parts m_parts;
    bool m_isTrespassingFight = false;
    bool m_isFinishedAnim = false;
    std::int32_t m_resultSeChannel = -1;
    std::optional<Infrastructure::Data::Fight::FightReward> m_resultData;
    Infrastructure::Data::Shared<Infrastructure::Data::Event::TrespassingFightReward> m_trespassingResultData;
    ResultPanel::ImageMap m_fighterImageList;
    Defines::SceneConstant::Type m_returnScene = Defines::SceneConstant::Type::None;
    bool m_isEndVoice = false;
};

}  // namespace VRDA::UI::Scene::Battle::BAT003
