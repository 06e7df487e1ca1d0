#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace VRDA::UI::Project {

// Whether the player is still in the tutorial, and each feature's how-to-play pages, shown in a
// paged dialog the first time the player reaches the feature. The facade keeps every state; a failed
// answer is shown by the error policy and handed back unchanged.
class TutorialManager : public Platform::Engine::Component {
public:
    using HowToPlayData = Infrastructure::Data::Tutorial::TutorialHowToPlayData;
    using HowToPlayResponse = Infrastructure::Response::Response<std::shared_ptr<const HowToPlayData>>;

    explicit TutorialManager(std::string tutorialDialogPrefab)
        : m_tutorialDialogPrefab(std::move(tutorialDialogPrefab)) {}

    Platform::Task<Infrastructure::Response::Response<bool>> IsTutorial();
    Platform::Task<Infrastructure::Response::ResponseSimple> CompleteTutorial();

    Platform::Task<HowToPlayResponse> GetTrainingListHowToPlayData();
    Platform::Task<HowToPlayResponse> GetFightListHowToPlayData();
    Platform::Task<HowToPlayResponse> GetGachaHowToPlayData();
    Platform::Task<HowToPlayResponse> GetFighterListHowToPlayData();
    Platform::Task<HowToPlayResponse> GetFighterInteractHowToPlayData();
    Platform::Task<HowToPlayResponse> GetCardListHowToPlayData();
    Platform::Task<HowToPlayResponse> GetCardEnhanceHowToPlayData();
    Platform::Task<HowToPlayResponse> GetCardLimitBreakHowToPlayData();
    Platform::Task<HowToPlayResponse> GetCardAwakenHowToPlayData();
    Platform::Task<HowToPlayResponse> GetTrainingTeamHowToPlayData();
    Platform::Task<HowToPlayResponse> GetFightTeamHowToPlayData();
    Platform::Task<HowToPlayResponse> GetFavoriteTeamHowToPlayData();
    Platform::Task<HowToPlayResponse> GetMainStoryHowToPlayData();
    Platform::Task<HowToPlayResponse> GetSideStoryHowToPlayData();
    Platform::Task<HowToPlayResponse> GetCardStoryHowToPlayData();
    Platform::Task<HowToPlayResponse> GetMusicHowToPlayData();
    Platform::Task<HowToPlayResponse> GetMissionHowToPlayData();

    Platform::Task<HowToPlayResponse> GetTutorialHowToPlayData(HowToPlayData::Type type);

    // Completes once the dialog has opened, not when it closes. Without pages nothing opens.
    Platform::Task<void> OpenTutorialDialog(std::vector<std::string> titleList,
                                            HowToPlayData::PageMap howToPlayDictionary);

    const std::string& TutorialDialogPrefab() const noexcept { return m_tutorialDialogPrefab; }

private:
    std::string m_tutorialDialogPrefab;
};

}  // namespace VRDA::UI::Project
