#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/event/EventInfoData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common::Dialog {
class TutorialDialog;
}

namespace VRDA::UI::Scene::Event::EVE001 {

namespace UI {
class EventPayDialog;
class EventPenetrationPanel;
class RankingDialog;
}  // namespace UI

// The event top: the player's standing in one running event, its how-to-play pages, the ranking and
// reward dialogs, and the ways on to the event's story, the training list and the intruder fight.
class SceneManager : public Scene::SceneBase {
public:
    struct Parts {
        UI::EventPenetrationPanel* eventPenetrationPanel = nullptr;
        UI::RankingDialog* rankingDialog = nullptr;
        UI::EventPayDialog* payDialog = nullptr;
        Common::Dialog::TutorialDialog* howtoPlayDialog = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }
    std::int32_t EventId() const noexcept { return m_eventId; }

    Platform::Engine::OwnedTask<void> OnClickStory();
    Platform::Engine::OwnedTask<void> OnClickTraining();
    Platform::Engine::OwnedTask<void> OnClickPenetrationOccurred();
    Platform::Engine::OwnedTask<void> CallRankingInterface();
    Platform::Engine::OwnedTask<void> CallEventRewardInterface();
    Platform::Task<void> OnClickHowToPlayButton();

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<void> FillHowToPlay();

    Parts m_parts;
    std::int32_t m_ranking = 0;
    std::int32_t m_eventPoint = 0;
    std::int32_t m_eventId = 0;
    std::int32_t m_howToPlayPages = 0;
    Infrastructure::Data::Shared<Infrastructure::Data::Event::EventInfoData> m_eventInfoData;
};

}  // namespace VRDA::UI::Scene::Event::EVE001
