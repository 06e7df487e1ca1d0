#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/shell/project/TutorialManager.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class Component;
class GameObject;
}  // namespace Platform::Engine
namespace Platform::UI {
class Image;
}
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}

namespace VRDA::Infrastructure::Api {
class IStoryApi;
}
namespace VRDA::UI::Cache {
class StoryCache;
}
namespace VRDA::UI::Project {
class SceneRoot;
}

namespace VRDA::UI::Scene::Story::Select {

// The running scene root, the story hand-over cache and the story API the screens read.
Project::SceneRoot& Root();
Cache::StoryCache& Handover();
Infrastructure::Api::IStoryApi& StoryApi();

// The title of the one-button dialog of a locked entry.
inline constexpr const char* CONDITION_TITLE = "解放条件";
inline constexpr const char* CLOSE_TEXT = "閉じる";

// Where a story list opens: the last entry that is not locked (state 0), or 0 when all are.
template <class List>
std::int32_t FocusPosition(const List& entries) {
    std::int32_t focus = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] && static_cast<std::int32_t>(entries[i]->State()) != 0)
            focus = static_cast<std::int32_t>(i);
    }
    return focus;
}

// The position of the first entry with that id, if any.
template <class List>
std::optional<std::size_t> PositionOf(const List& entries, std::int32_t id) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] && entries[i]->ID() == id)
            return i;
    }
    return std::nullopt;
}

// The fighter the paging arrows lead to: one step on, wrapping at either end. An empty list stays at 0.
std::int32_t PagedIndex(std::int32_t index, std::int32_t count, bool isNext) noexcept;

// A new small one-button dialog on the overlay with the entry's unlock condition; its button closes it.
void OpenConditionDialog(const std::string& message, const std::string& buttonText = CLOSE_TEXT);

// Awaits a handler held by value, so that a replacement registered while it runs leaves it whole.
template <class Handler, class... Args>
Platform::Task<void> RunHandler(Handler handler, Args... args) {
    Platform::Task<void> running = handler(std::move(args)...);
    co_await running;
}

// An episode row's tap: the locked-episode slot's handler for a locked episode (state 0), else the
// unlocked one's, each read at the tap and only when set. The slots belong to the panel, which outlives
// its rows.
template <class Handler, class Episode>
std::function<Platform::Task<void>()> EpisodeTap(const Handler& lockedSlot, const Handler& unlockedSlot,
                                                 Episode episode) {
    const Handler* slot = static_cast<std::int32_t>(episode->State()) == 0 ? &lockedSlot : &unlockedSlot;
    return [slot, episode]() -> Platform::Task<void> {
        if (!*slot)
            return Platform::Tasks::CompletedTask();
        return RunHandler(*slot, episode);
    };
}

// Starts the steps at once and completes when all have.
Platform::Task<void> Together(std::vector<Platform::Task<void>> steps);

// Makes as many rows from the template under parent as the recycling list pools, each refreshed by
// refresh whenever the list binds it to an entry, and binds the list to entries. Answers the rows.
using RowRefresh = std::function<void(std::int32_t index, Platform::Engine::GameObject& row)>;
std::vector<Platform::Engine::GameObject*> FillRecycledList(
    ::VRDA::UI::Component::Scroll::ItemRecyclingScroll& scroll, const std::string& rowTemplate,
    Platform::Engine::GameObject& parent, const ::VRDA::UI::Component::Scroll::DataListPtr& entries,
    const RowRefresh& refresh);

// The fighter picture's slide when the arrows page: out to the left in FIGHTER_MOVE_TIME, the picture
// swapped while out of view, back in as long. It ends with owner.
inline constexpr float FIGHTER_MOVE_TIME = 0.2f;
Platform::Engine::OwnedTask<void> SlideFighterPicture(Platform::Engine::Component& owner,
                                                      Platform::Engine::GameObject* holder,
                                                      Platform::UI::Image* image,
                                                      std::shared_ptr<Platform::Assets::Sprite> picture);

// The how-to-play dialog of a first visit, complete once it is open. A failed fetch (already reported)
// opens nothing: the screen goes on without it rather than leaving the player behind a closed transition.
Platform::Task<void> OpenHelpOnFirstVisit(Project::TutorialManager::HowToPlayResponse help);

// The named entry of a hand-over is gone from the fresh list: the screen opens on its list instead.
void LogMissingReturn(const std::string& screen, const std::string& what, std::int32_t id);

}  // namespace VRDA::UI::Scene::Story::Select
