/*
 * Declares the scene that owns the flow between the banner row and the episode panel. The layout's
 * parts are handed over first, then the lifecycle overrides load and show them, and the click
 * handlers move between the two views. The event list loaded on opening is the state the later
 * steps rely on.
 */
#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/data/story/StoryData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto004/ui/EventSelectPanel.h"
#include "ui/scene/story/sto004/ui/EventStorySelectPanel.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common {
class HeaderFooterController;
}
namespace VRDA::UI::Scene::Common::Dialog {
class SingleButtonDialog;
}

namespace VRDA::UI::Scene::Story::STO004 {

// The event stories: a row of event banners, then one event's episodes over its background and logo,
// a second's pause each way. The return from the novel player opens on the played event's episodes.
class SceneManager : public Scene::SceneBase {
public:
    static constexpr std::int32_t VIEW_CHANGE_WAIT = 1000;  // ms, scaled time

    // Borrowed pointers; the scene does not delete them. Both panels are required, while a missing
    // dialog is tolerated.
    struct Parts {
        EventSelectPanel* eventSelectPanel = nullptr;
        EventStorySelectPanel* eventStorySelectPanel = nullptr;
        Common::Dialog::SingleButtonDialog* singleButtonDialog = nullptr;
    };

    // Must be called before OnOpen, which uses the banner panel without testing it.
    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }
    // Empty until the list request in Open has succeeded.
    const EventList& EventDataList() const noexcept { return m_eventData; }

    // Static because it needs nothing of the scene but the event id.
    static Platform::Task<Infrastructure::Response::Response<StoryList>> GetEventStoryData(
        std::int32_t eventId);
    Platform::Engine::OwnedTask<void> OnClieckEventSeletPanel(std::int32_t eventId, std::string backgroundId,
                                                              std::string logoId);
    // Fetches the episodes, then hands them to EventStoryPanaleShow. Pass false for isStart when
    // the banner row is on screen.
    Platform::Engine::OwnedTask<void> EventStoryShow(std::int32_t eventId, bool isStart,
                                                     std::string backgroundId, std::string logoId);
    // Expects episodes already fetched, and leaves touch handling to its caller.
    Platform::Engine::OwnedTask<void> EventStoryPanaleShow(std::int32_t eventId, bool isStart,
                                                           std::string backgroundId, std::string logoId,
                                                           StoryList episodes);
    Platform::Engine::OwnedTask<void> OnClickEventStoryButton(std::int32_t eventId, std::int32_t storyId,
                                                              bool isLocked, std::string title,
                                                              std::string message, std::string buttonText,
                                                              std::string resourceId);
    Platform::Engine::OwnedTask<void> OnClickBackButton();
    // Does the work of the back button in the episode view.
    Platform::Engine::OwnedTask<void> BackEventShow();

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Common::HeaderFooterController& Frame() const;
    // False when the frame or the event list could not be loaded.
    Platform::Engine::OwnedTask<bool> Open();
    Platform::Engine::OwnedTask<void> ShowEventList();
    void SetBackToHome();

    Parts m_parts;
    // Must stay unchanged while OnStart runs, as it holds a position and a reference into it.
    EventList m_eventData;
};

}  // namespace VRDA::UI::Scene::Story::STO004
