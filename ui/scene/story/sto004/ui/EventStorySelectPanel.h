#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/story/StoryData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Story::STO004 {

using StoryList = Infrastructure::Data::List<Infrastructure::Data::Story::StoryData>;

// One episode button: the title and its new, lock, filter and song marks.
class EventStoryButton final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Text* titleText = nullptr;
        Platform::Engine::GameObject* newIconObject = nullptr;
        Platform::Engine::GameObject* lockIconObject = nullptr;
        Platform::Engine::GameObject* filterObject = nullptr;
        Platform::Engine::GameObject* characterSongIcon = nullptr;
    };

    explicit EventStoryButton(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }
    void SetParameter(const std::string& title, bool isNew, bool isLocked, bool hasSong);

private:
    Parts m_parts;
};

// One event's episodes over its background and logo, rebuilt on every entry.
class EventStorySelectPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    static constexpr const char* OK_TEXT = "ＯＫ";

    // Event id, episode id, locked, then the dialog's title, message and button text for a locked
    // episode (empty otherwise), and the episode's script.
    using EpisodeCallback = std::function<Platform::Task<void>(
        std::int32_t eventId, std::int32_t storyId, bool isLocked, std::string title, std::string message,
        std::string buttonText, std::string resourceId)>;

    struct Parts {
        Platform::UI::Image* chapterSprite = nullptr;
        Platform::UI::Image* logoSprite = nullptr;
        std::string eventStoryButtonTemplate{};
        Platform::Engine::GameObject* scrollViewContentObject = nullptr;
    };

    explicit EventStorySelectPanel(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // False when the background or the logo does not load.
    Platform::Engine::OwnedTask<bool> SetEventStoryButton(std::int32_t eventId, StoryList episodes,
                                                          std::string backgroundId, std::string logoId);
    Platform::Task<void> OnClickEventStorySelectPanale(std::int32_t storyId);
    void RegisterOnClickEventStoryPnaleCallback(EpisodeCallback callback) {
        m_onClickEventStoryPanelCallback = std::move(callback);
    }
    std::int32_t EventId() const noexcept { return m_eventId; }
    const StoryList& StoryDataList() const noexcept { return m_storyDataList; }

private:
    Parts m_parts;
    EpisodeCallback m_onClickEventStoryPanelCallback;
    StoryList m_storyDataList;
    std::int32_t m_eventId = 0;
};

}  // namespace VRDA::UI::Scene::Story::STO004
