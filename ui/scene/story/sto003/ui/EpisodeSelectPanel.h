/*
 * Declares the episode panel and the button component that sits on its rows. The panel owns the
 * episode list and the two episode callbacks, while a button just knows a callback without
 * arguments; the panel binds the episode into it when it refreshes the row. The owner registers
 * the callbacks, calls Init with a card's episodes, and then sets the focus, which refers to
 * positions in that list.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/story/StoryCardData.h"
#include "infrastructure/data/story/StoryData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::UI {
class Image;
class ScrollRect;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}

namespace VRDA::UI::Scene::Story::STO003::UI {

using StoryPtr = Infrastructure::Data::Shared<Infrastructure::Data::Story::StoryData>;
using StoryList = Infrastructure::Data::List<Infrastructure::Data::Story::StoryData>;

// One card story episode: name, new badge, lock and song marks.
class CardStoryEpisodeButton final : public Platform::Engine::Component {
public:
    using ClickCallback = std::function<Platform::Task<void>()>;

    // Plain pointers that this class does not delete. Init skips those left null, so a row may
    // lack a mark.
    struct Parts {
        Platform::UI::Image* badgeImage = nullptr;
        Platform::UI::Text* nameText = nullptr;
        Platform::Engine::GameObject* lock = nullptr;
        Platform::Engine::GameObject* characterSongIcon = nullptr;
    };

    explicit CardStoryEpisodeButton(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(const Infrastructure::Data::Story::StoryData& episode);
    // Holds one callback at a time; registering again replaces it.
    void RegisterClickButtonCallback(ClickCallback callback) {
        m_onClickButtonCallback = std::move(callback);
    }
    // Does nothing and returns a completed task while no callback is registered.
    Platform::Task<void> OnClickButton();

private:
    Parts m_parts;
    ClickCallback m_onClickButtonCallback;
};

// The chosen card's illustration and name beside its story episodes.
class EpisodeSelectPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using EpisodeCallback = std::function<Platform::Task<void>(StoryPtr)>;

    // The episode list scrolls only past this many episodes.
    static constexpr std::int32_t SCROLL_START_COUNT = 4;

    // The pointers may be null and are not owned here. Without content, the rows are placed under
    // the panel's own game object.
    struct Parts {
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* episodeListScroll = nullptr;
        Platform::UI::ScrollRect* scrollRect = nullptr;
        std::string episodeTemplate{};
        Platform::Engine::RectTransform* content = nullptr;
        Platform::UI::Image* cardImage = nullptr;
        Platform::UI::Text* cardNameText = nullptr;
    };

    explicit EpisodeSelectPanel(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // False when the card's illustration does not load.
    Platform::Engine::OwnedTask<bool> Init(
        StoryList episodes, Infrastructure::Data::Shared<Infrastructure::Data::Story::StoryCardData> card);
    // Takes a zero-based position in StoryDataList, not a story id. It does nothing without a
    // list.
    void SetFocus(std::int32_t index);
    // Refers to the panel's own list, which the next successful Init replaces.
    const StoryList& StoryDataList() const noexcept { return m_storyDataList; }
    const std::vector<CardStoryEpisodeButton*>& Rows() const noexcept { return m_rows; }

    void RegisterClickLockedEpisodeButtonCallback(EpisodeCallback callback) {
        m_onClickLockedEpisodeButtonCallback = std::move(callback);
    }
    void RegisterClickUnlockedEpisodeButtonCallback(EpisodeCallback callback) {
        m_onClickUnLockedEpisodeButtonCallback = std::move(callback);
    }

private:
    void RefreshRow(std::int32_t index, Platform::Engine::GameObject& row);

    Parts m_parts;
    StoryList m_storyDataList;
    // Buttons of the row objects built by Init, not one per episode: the list recycles its rows.
    // The panel does not own them.
    std::vector<CardStoryEpisodeButton*> m_rows;
    EpisodeCallback m_onClickLockedEpisodeButtonCallback;
    EpisodeCallback m_onClickUnLockedEpisodeButtonCallback;
};

}  // namespace VRDA::UI::Scene::Story::STO003::UI
