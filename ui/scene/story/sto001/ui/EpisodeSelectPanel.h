/*
 * Declares a row component and the panel that holds the data behind such rows. The panel's Init
 * takes the episode list and fills the scroll, and RefreshRow binds one row to one episode by
 * index. The row knows nothing of the panel: it only runs the callback it was given, so the choice
 * between the locked and unlocked handlers is made when the row is bound.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/story/ChapterData.h"
#include "infrastructure/data/story/StoryData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
// Only pointers and references to these types appear below, so declarations are enough; code that
// calls into them includes their headers.
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}

namespace VRDA::UI::Scene::Story::STO001::UI {

using MainStoryPtr = Infrastructure::Data::Shared<Infrastructure::Data::Story::MainStoryData>;
using MainStoryList = Infrastructure::Data::List<Infrastructure::Data::Story::MainStoryData>;

// One episode row: name, song mark, lock and new marks.
class MainStoryEpisodeButton final : public Platform::Engine::Component {
public:
    using ClickCallback = std::function<Platform::Task<void>()>;

    // Plain pointers that the row does not delete. Init checks each one before use, so any of them
    // may be null.
    struct Parts {
        Platform::UI::Image* badgeImage = nullptr;
        Platform::UI::Image* songImage = nullptr;
        Platform::UI::Text* nameText = nullptr;
        Platform::Engine::GameObject* lock = nullptr;
    };

    explicit MainStoryEpisodeButton(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(const Infrastructure::Data::Story::MainStoryData& episode);
    void RegisterClickButtonCallback(ClickCallback callback) {
        m_onClickButtonCallback = std::move(callback);
    }
    // Returns a completed task when no callback is registered, so the caller can await the result
    // either way.
    Platform::Task<void> OnClickButton();

private:
    Parts m_parts;
    // Overwritten each time the panel binds the row to an episode.
    ClickCallback m_onClickButtonCallback;
};

// The chosen chapter's names and its episodes, in server order, over a recycling list of rows.
class EpisodeSelectPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using EpisodeCallback = std::function<Platform::Task<void>(MainStoryPtr)>;

    struct Parts {
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* episodeListScroll = nullptr;
        // Handed on to the list helper as it stands; the panel does not check for an empty name.
        std::string episodeTemplate{};
        // Parent of the rows. When it is null, the panel's own game object takes its place.
        Platform::Engine::RectTransform* content = nullptr;
        Platform::UI::Text* chapterNameText = nullptr;
        Platform::UI::Text* areaNameText = nullptr;
    };

    explicit EpisodeSelectPanel(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(MainStoryList episodes, const Infrastructure::Data::Story::ChapterData& chapter);
    void SetFocus(std::int32_t index);
    // Refers to the panel's own list, whose contents the next Init replaces; copy it to keep it
    // longer.
    const MainStoryList& StoryDataList() const noexcept { return m_storyDataList; }
    const std::vector<MainStoryEpisodeButton*>& Rows() const noexcept { return m_rows; }

    void RegisterClickLockedEpisodeButtonCallback(EpisodeCallback callback) {
        m_onClickLockedEpisodeButtonCallback = std::move(callback);
    }
    void RegisterClickUnlockedEpisodeButtonCallback(EpisodeCallback callback) {
        m_onClickUnLockedEpisodeButtonCallback = std::move(callback);
    }

private:
    // The index counts episodes, not row objects. A value outside the list, or a row without the
    // button component, is ignored.
    void RefreshRow(std::int32_t index, Platform::Engine::GameObject& row);

    Parts m_parts;
    // Must stay in step with the scroll, because RefreshRow looks episodes up here by the index
    // the scroll passes.
    MainStoryList m_storyDataList;
    // Pointers the panel does not delete, gathered afresh by each Init from the rows that the
    // scroll helper returns.
    std::vector<MainStoryEpisodeButton*> m_rows;
    EpisodeCallback m_onClickLockedEpisodeButtonCallback;
    EpisodeCallback m_onClickUnLockedEpisodeButtonCallback;
};

}  // namespace VRDA::UI::Scene::Story::STO001::UI
