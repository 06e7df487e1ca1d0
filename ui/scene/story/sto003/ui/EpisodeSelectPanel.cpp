/*
 * Fills the episode panel for one card and draws its rows. Init loads the illustration, stores the
 * episodes and builds the recycled list; RefreshRow then hands an episode to a row's
 * CardStoryEpisodeButton and sets what a tap on it does. The buttons hold no episode data of their
 * own, so m_storyDataList has to be in place before the list is filled.
 */
#include "ui/scene/story/sto003/ui/EpisodeSelectPanel.h"

#include <memory>
#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/story/common/StorySelect.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Story::STO003::UI {
namespace {

using LockState = Infrastructure::Data::Story::StoryData::LockState;

}  // namespace

// Sets the marks on as well as off, because a row is reused for other episodes and would otherwise
// keep old ones. Lock and badge depend on different values of one state, so they are not shown
// together.
void CardStoryEpisodeButton::Init(const Infrastructure::Data::Story::StoryData& episode) {
    if (m_parts.nameText)
        m_parts.nameText->SetText(episode.Name());
    if (m_parts.lock)
        m_parts.lock->SetActive(episode.State() == LockState::Locked);
    if (m_parts.badgeImage)
        m_parts.badgeImage->GetGameObject().SetActive(episode.State() == LockState::NewUnlocked);
    if (m_parts.characterSongIcon)
        m_parts.characterSongIcon->SetActive(episode.ExistsSong());
}

Platform::Task<void> CardStoryEpisodeButton::OnClickButton() {
    if (!m_onClickButtonCallback)
        return Platform::Tasks::CompletedTask();
    return Select::RunHandler(m_onClickButtonCallback);
}

// The illustration comes first: if it does not load, the card name, the stored episodes and the
// rows stay as they were.
Platform::Engine::OwnedTask<bool> EpisodeSelectPanel::Init(
    StoryList episodes, Infrastructure::Data::Shared<Infrastructure::Data::Story::StoryCardData> card) {
    // Count 0 takes the illustration from before awakening, 1 or more the one from after.
    const std::string& illustration = card->AwakeningCount() < 1 ? card->AwakeningBeforeIllustResourceID()
                                                                 : card->AwakeningAfterIllustResourceID();
    auto loading = Project::SceneRoot::I()->Asset()->LoadCardImage(illustration);
    std::shared_ptr<Platform::Assets::Sprite> picture = co_await loading;
    if (m_parts.cardImage)
        m_parts.cardImage->SetSprite(picture);
    if (!picture)
        co_return false;
    if (m_parts.cardNameText)
        m_parts.cardNameText->SetText(card->CrownName());
    m_storyDataList = std::move(episodes);
    // The row pointers are collected anew below, so those from an earlier filling must go first.
    m_rows.clear();
    if (m_parts.episodeListScroll) {
        Platform::Engine::GameObject& parent =
            m_parts.content ? m_parts.content->GetGameObject() : GetGameObject();
        const auto rows = Select::FillRecycledList(
            *m_parts.episodeListScroll, m_parts.episodeTemplate, parent,
            ::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_storyDataList),
            [this](std::int32_t index, Platform::Engine::GameObject& row) { RefreshRow(index, row); });
        for (Platform::Engine::GameObject* row : rows) {
            if (auto* button = row->GetComponent<CardStoryEpisodeButton>())
                m_rows.push_back(button);
        }
    }
    // Four episodes stay fixed; a fifth turns vertical scrolling on.
    if (m_parts.scrollRect)
        m_parts.scrollRect->SetVertical(static_cast<std::int32_t>(m_storyDataList.size()) >
                                        SCROLL_START_COUNT);
    co_return true;
}

void EpisodeSelectPanel::SetFocus(std::int32_t index) {
    if (m_parts.episodeListScroll)
        m_parts.episodeListScroll->SetFocus(index);
}

// An index outside the list, or a row without the button component, is ignored.
void EpisodeSelectPanel::RefreshRow(std::int32_t index, Platform::Engine::GameObject& row) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_storyDataList.size())
        return;
    auto* button = row.GetComponent<CardStoryEpisodeButton>();
    if (button == nullptr)
        return;
    StoryPtr episode = m_storyDataList[static_cast<std::size_t>(index)];
    button->Init(*episode);
    // Replaces the tap callback set for the row's previous episode, so no separate clearing is
    // needed.
    button->RegisterClickButtonCallback(Select::EpisodeTap(m_onClickLockedEpisodeButtonCallback,
                                                           m_onClickUnLockedEpisodeButtonCallback, episode));
}

}  // namespace VRDA::UI::Scene::Story::STO003::UI
