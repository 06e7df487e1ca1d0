/*
 * Fills the chapter headings and the list of main story episodes, and keeps each row matched to
 * the episode it currently stands for. Init stores the episodes and gives the scroll a callback
 * into RefreshRow, which looks an episode up by index and sets the row's look and tap handler. A
 * tap then runs that handler through OnClickButton. A null widget is skipped, so it only drops
 * what it would have shown.
 */
#include "ui/scene/story/sto001/ui/EpisodeSelectPanel.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/story/common/StorySelect.h"

namespace VRDA::UI::Scene::Story::STO001::UI {
namespace {

using LockState = Infrastructure::Data::Story::StoryData::LockState;

void Show(Platform::UI::Image* image, bool active) {
    if (image)
        image->GetGameObject().SetActive(active);
}

}  // namespace

// Sets each mark on or off rather than only on, because a recycled row still carries the marks of
// its previous episode. Lock and badge test the same state for different values, so they are not
// lit together.
void MainStoryEpisodeButton::Init(const Infrastructure::Data::Story::MainStoryData& episode) {
    if (m_parts.nameText)
        m_parts.nameText->SetText(episode.Name());
    Show(m_parts.songImage, episode.ExistsSong());
    if (m_parts.lock)
        m_parts.lock->SetActive(episode.State() == LockState::Locked);
    Show(m_parts.badgeImage, episode.State() == LockState::NewUnlocked);
}

Platform::Task<void> MainStoryEpisodeButton::OnClickButton() {
    if (!m_onClickButtonCallback)
        return Platform::Tasks::CompletedTask();
    return Select::RunHandler(m_onClickButtonCallback);
}

void EpisodeSelectPanel::Init(MainStoryList episodes,
                              const Infrastructure::Data::Story::ChapterData& chapter) {
    if (m_parts.chapterNameText)
        m_parts.chapterNameText->SetText(chapter.ChapterName());
    if (m_parts.areaNameText)
        m_parts.areaNameText->SetText(chapter.AreaName());
    // RefreshRow indexes this list, so it has to be in place before the scroll is filled.
    m_storyDataList = std::move(episodes);
    // Cleared ahead of the scroll check, so that Rows() is empty rather than stale when there is
    // no scroll.
    m_rows.clear();
    if (!m_parts.episodeListScroll)
        return;
    Platform::Engine::GameObject& parent =
        m_parts.content ? m_parts.content->GetGameObject() : GetGameObject();
    // The callback captures this, so it must not run once the panel is gone.
    const auto rows = Select::FillRecycledList(
        *m_parts.episodeListScroll, m_parts.episodeTemplate, parent,
        ::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_storyDataList),
        [this](std::int32_t index, Platform::Engine::GameObject& row) { RefreshRow(index, row); });
    for (Platform::Engine::GameObject* row : rows) {
        // A row without the button component is left out, so a position in m_rows need not be an
        // episode index.
        if (auto* button = row->GetComponent<MainStoryEpisodeButton>())
            m_rows.push_back(button);
    }
}

void EpisodeSelectPanel::SetFocus(std::int32_t index) {
    if (m_parts.episodeListScroll)
        m_parts.episodeListScroll->SetFocus(index);
}

void EpisodeSelectPanel::RefreshRow(std::int32_t index, Platform::Engine::GameObject& row) {
    // With 3 episodes, indices 0 to 2 pass, while -1 and 3 leave the row as it was.
    if (index < 0 || static_cast<std::size_t>(index) >= m_storyDataList.size())
        return;
    auto* button = row.GetComponent<MainStoryEpisodeButton>();
    if (button == nullptr)
        return;
    MainStoryPtr episode = m_storyDataList[static_cast<std::size_t>(index)];
    button->Init(*episode);
    // Registered on each refresh, since a recycled row may still hold the tap of the episode it
    // showed before.
    button->RegisterClickButtonCallback(Select::EpisodeTap(m_onClickLockedEpisodeButtonCallback,
                                                           m_onClickUnLockedEpisodeButtonCallback, episode));
}

}  // namespace VRDA::UI::Scene::Story::STO001::UI
