/*
 * Fills the chapter list and its rows, and keeps track of the chosen chapter. The panel owns the
 * chapter data, while a small pool of rows is bound to entries through RefreshRow, which gives
 * each row a tap callback and its contents. A tap first records the selection and then runs the
 * handler the scene registered.
 */
#include "ui/scene/story/sto001/ui/ChapterSelectPanel.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/story/common/StorySelect.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Story::STO001::UI {
namespace {

using LockState = Infrastructure::Data::Story::ChapterData::LockState;

void Show(Platform::Engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetText(Platform::UI::Text* text, const std::string& value) {
    if (text)
        text->SetText(value);
}

}  // namespace

void MainStoryChapterButton::Init(const Infrastructure::Data::Story::ChapterData& chapter) {
    auto picture = Project::SceneRoot::I()->Asset()->GetSpriteFromCache(chapter.BgButtonImageResourceID());
    // Set even when the picture is null, so a reused row does not keep the previous chapter's
    // picture.
    if (m_parts.iconImage)
        m_parts.iconImage->SetSprite(picture);
    if (!picture)
        return;
    SetText(m_parts.nameText, chapter.ChapterName());
    SetText(m_parts.areaText, chapter.AreaName());
    SetText(m_parts.conditionMessage, chapter.ConditionMessage());
    // Locked shows the lock and hides hiddenObject and the badge. UnreadUnlocked hides the lock
    // and shows the other two. Any other state shows hiddenObject alone.
    const LockState state = chapter.State();
    Show(m_parts.lock, state == LockState::Locked);
    Show(m_parts.hiddenObject, state != LockState::Locked);
    if (m_parts.badgeImage)
        m_parts.badgeImage->GetGameObject().SetActive(state == LockState::UnreadUnlocked);
}

Platform::Task<void> MainStoryChapterButton::OnClickButton() {
    if (!m_onClickButtonCallback)
        return Platform::Tasks::CompletedTask();
    return Select::RunHandler(m_onClickButtonCallback);
}

void ChapterSelectPanel::Init(ChapterList chapters) {
    // Stored before the rows are made, since RefreshRow reads this list whenever a row is bound.
    // It is kept even without a scroll, so SetChapter still works then.
    m_chapterDataList = std::move(chapters);
    m_rows.clear();
    if (!m_parts.chapterListScroll)
        return;
    // Without a content object the rows go under the panel itself.
    Platform::Engine::GameObject& parent =
        m_parts.content ? m_parts.content->GetGameObject() : GetGameObject();
    const auto rows = Select::FillRecycledList(
        *m_parts.chapterListScroll, m_parts.chapterTemplate, parent,
        ::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_chapterDataList),
        [this](std::int32_t index, Platform::Engine::GameObject& row) { RefreshRow(index, row); });
    for (Platform::Engine::GameObject* row : rows) {
        if (auto* button = row->GetComponent<MainStoryChapterButton>())
            m_rows.push_back(button);
    }
}

void ChapterSelectPanel::SetFocus(std::int32_t index) {
    if (m_parts.chapterListScroll)
        m_parts.chapterListScroll->SetFocus(index);
}

bool ChapterSelectPanel::SetChapter(std::int32_t chapterId) {
    const auto position = Select::PositionOf(m_chapterDataList, chapterId);
    if (!position)
        return false;
    m_selectedChapterData = m_chapterDataList[*position];
    return true;
}

void ChapterSelectPanel::RefreshRow(std::int32_t index, Platform::Engine::GameObject& row) {
    // An index outside the list leaves the row as it was.
    if (index < 0 || static_cast<std::size_t>(index) >= m_chapterDataList.size())
        return;
    auto* button = row.GetComponent<MainStoryChapterButton>();
    if (button == nullptr)
        return;
    ChapterPtr chapter = m_chapterDataList[static_cast<std::size_t>(index)];
    // The callback holds its own chapter pointer, so a tap reports the chapter the row was bound
    // to. Binding the row again replaces the callback.
    button->RegisterClickButtonCallback([this, chapter]() -> Platform::Task<void> {
        // Recorded before the handler runs, because GoNextScene takes the chapter id from this
        // selection.
        m_selectedChapterData = chapter;
        if (!m_onClickChapterButtonCallback)
            return Platform::Tasks::CompletedTask();
        return Select::RunHandler(m_onClickChapterButtonCallback, chapter);
    });
    button->Init(*chapter);
}

}  // namespace VRDA::UI::Scene::Story::STO001::UI
