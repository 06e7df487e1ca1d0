#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/story/ChapterData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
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

using ChapterPtr = Infrastructure::Data::Shared<Infrastructure::Data::Story::ChapterData>;
using ChapterList = Infrastructure::Data::List<Infrastructure::Data::Story::ChapterData>;

// One chapter row: its picture from the asset cache, names, unlock condition, lock and unread marks.
class MainStoryChapterButton final : public Platform::Engine::Component {
public:
    using ClickCallback = std::function<Platform::Task<void>()>;

    struct Parts {
        Platform::UI::Image* iconImage = nullptr;
        Platform::UI::Image* badgeImage = nullptr;
        Platform::UI::Text* nameText = nullptr;
        Platform::UI::Text* areaText = nullptr;
        Platform::UI::Text* conditionMessage = nullptr;
        Platform::Engine::GameObject* lock = nullptr;
        Platform::Engine::GameObject* hiddenObject = nullptr;
    };

    explicit MainStoryChapterButton(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // A chapter whose row picture is not cached leaves the row's picture empty and nothing else set.
    void Init(const Infrastructure::Data::Story::ChapterData& chapter);
    void RegisterClickButtonCallback(ClickCallback callback) {
        m_onClickButtonCallback = std::move(callback);
    }
    Platform::Task<void> OnClickButton();

private:
    Parts m_parts;
    ClickCallback m_onClickButtonCallback;
};

// The chapter list, in server order, over a recycling list of chapter rows.
class ChapterSelectPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using ChapterCallback = std::function<Platform::Task<void>(ChapterPtr)>;

    struct Parts {
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* chapterListScroll = nullptr;
        // The registered row template and where its copies go.
        std::string chapterTemplate{};
        Platform::Engine::RectTransform* content = nullptr;
    };

    explicit ChapterSelectPanel(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(ChapterList chapters);
    void SetFocus(std::int32_t index);
    // False, and the selection unchanged, when no listed chapter has the id.
    bool SetChapter(std::int32_t chapterId);
    const ChapterPtr& SelectedChapterData() const noexcept { return m_selectedChapterData; }
    const ChapterList& ChapterDataList() const noexcept { return m_chapterDataList; }
    // The row objects in the order they were made.
    const std::vector<MainStoryChapterButton*>& Rows() const noexcept { return m_rows; }

    void RegisterClickChapterButtonCallback(ChapterCallback callback) {
        m_onClickChapterButtonCallback = std::move(callback);
    }

private:
    void RefreshRow(std::int32_t index, Platform::Engine::GameObject& row);

    Parts m_parts;
    ChapterPtr m_selectedChapterData;
    ChapterList m_chapterDataList;
    std::vector<MainStoryChapterButton*> m_rows;
    ChapterCallback m_onClickChapterButtonCallback;
};

}  // namespace VRDA::UI::Scene::Story::STO001::UI
