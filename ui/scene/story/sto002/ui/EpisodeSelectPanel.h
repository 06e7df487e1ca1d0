#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/story/StoryData.h"
#include "infrastructure/data/story/StoryFighterData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/common/StorySelect.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::UI {
class Image;
class ScrollRect;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Story::STO002::UI {

using SideStoryPtr = Infrastructure::Data::Shared<Infrastructure::Data::Story::SideStoryData>;
using SideStoryList = Infrastructure::Data::List<Infrastructure::Data::Story::SideStoryData>;
using FighterPtr = Infrastructure::Data::Shared<Infrastructure::Data::Story::StoryFighterData>;
using Picture = std::shared_ptr<Platform::Assets::Sprite>;

// One episode row, headed by its chapter's picture when it is the first of that chapter.
class SideStoryEpisodeButton final : public Platform::Engine::Component {
public:
    using ClickCallback = std::function<Platform::Task<void>()>;

    struct Parts {
        Platform::UI::Image* chapterImage = nullptr;
        Platform::UI::Image* badgeImage = nullptr;
        Platform::UI::Text* nameText = nullptr;
        Platform::Engine::GameObject* lock = nullptr;
        Platform::Engine::GameObject* characterSong = nullptr;
        // The row's height with the chapter picture, and without it.
        Platform::Engine::RectTransform* originRect = nullptr;
        Platform::Engine::RectTransform* buttonRect = nullptr;
    };

    explicit SideStoryEpisodeButton(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(const Infrastructure::Data::Story::SideStoryData& episode, Picture chapterPicture);
    void ShowChapterImage();
    void HideChapterImage();
    void RegisterClickButtonCallback(ClickCallback callback) {
        m_onClickButtonCallback = std::move(callback);
    }
    Platform::Task<void> OnClickButton();

private:
    void SetHeight(const Platform::Engine::RectTransform* like);

    Parts m_parts;
    ClickCallback m_onClickButtonCallback;
};

// A fighter's picture, rank and name beside the fighter's side story episodes, with arrows to page.
// The rows are kept across fighters: a new list reuses them and makes or removes only the difference.
class EpisodeSelectPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using EpisodeCallback = std::function<Platform::Task<void>(SideStoryPtr)>;
    using ArrowCallback = std::function<Platform::Task<void>()>;

    static constexpr float FIGHTER_MOVE_TIME = Select::FIGHTER_MOVE_TIME;

    struct Parts {
        Platform::UI::ScrollRect* scroll = nullptr;
        Platform::Engine::RectTransform* content = nullptr;
        // Between rows, as the content's layout stacks them.
        float spacing = 0;
        std::string episodeTemplate{};
        Platform::UI::Text* fighterRankText = nullptr;
        Platform::UI::Text* fighterNameText = nullptr;
        Platform::UI::Image* fighterImage = nullptr;
        Platform::Engine::GameObject* selectFighterObject = nullptr;
    };

    explicit EpisodeSelectPanel(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // False when the fighter's picture or a chapter picture does not load.
    Platform::Engine::OwnedTask<bool> Init(SideStoryList episodes, FighterPtr fighter);
    // The same with the picture's slide; a failure leaves the fighter shown as it was.
    Platform::Engine::OwnedTask<bool> ChangeFighter(SideStoryList episodes, FighterPtr fighter);
    void SetFocus(std::int32_t index);
    Platform::Engine::OwnedTask<void> SetEpisodeScroll(SideStoryList episodes);
    Platform::Engine::OwnedTask<void> LoadChapterImage(std::string resourceId);
    Platform::Engine::OwnedTask<void> FighterMove(Picture picture);

    void RegisterClickLockedEpisodeButtonCallback(EpisodeCallback callback) {
        m_onClickLockedEpisodeButtonCallback = std::move(callback);
    }
    void RegisterClickUnlockedEpisodeButtonCallback(EpisodeCallback callback) {
        m_onClickUnLockedEpisodeButtonCallback = std::move(callback);
    }
    void RegisterClickLeftButtonCallback(ArrowCallback callback) {
        m_onClickLeftButtonCallback = std::move(callback);
    }
    void RegisterClickRightButtonCallback(ArrowCallback callback) {
        m_onClickRightButtonCallback = std::move(callback);
    }
    Platform::Task<void> OnClickLeft();
    Platform::Task<void> OnClickRight();

    const SideStoryList& StoryDataList() const noexcept { return m_storyDataList; }
    // The live rows in child order (rows being removed are not among them).
    const std::vector<SideStoryEpisodeButton*>& Rows() const noexcept { return m_rows; }

private:
    Platform::Engine::OwnedTask<bool> LoadChapterImages();
    void ShowFighter(const Infrastructure::Data::Story::StoryFighterData& fighter);

    Parts m_parts;
    SideStoryList m_storyDataList;
    std::map<std::string, Picture> m_chapterImageDic;
    bool m_isSuccesLoad = true;
    std::vector<SideStoryEpisodeButton*> m_rows;
    EpisodeCallback m_onClickLockedEpisodeButtonCallback;
    EpisodeCallback m_onClickUnLockedEpisodeButtonCallback;
    ArrowCallback m_onClickLeftButtonCallback;
    ArrowCallback m_onClickRightButtonCallback;
};

}  // namespace VRDA::UI::Scene::Story::STO002::UI
