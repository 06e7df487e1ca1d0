/*
 * Shows one fighter with a scrolling column of side story episodes, and swaps both when the
 * fighter changes. Init and ChangeFighter follow the same path: load the fighter's picture, store
 * the episodes, load the chapter pictures into a map, then let SetEpisodeScroll build the rows
 * from list and map. That order matters, since each step reads what the one before it left in the
 * panel. SetFocus depends on the finished rows, because it adds up their heights. Taps and arrows
 * only run handlers registered from outside.
 */
#include "ui/scene/story/sto002/ui/EpisodeSelectPanel.h"

#include <algorithm>
#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/scene/story/common/StorySelect.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Story::STO002::UI {
namespace {

using LockState = Infrastructure::Data::Story::StoryData::LockState;

void Show(Platform::Engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

// The sound plays before the handler is checked, so an arrow without a handler still answers the
// tap with a sound.
Platform::Task<void> Arrow(const EpisodeSelectPanel::ArrowCallback& handler) {
    Project::SceneRoot::I()->Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    if (!handler)
        return Platform::Tasks::CompletedTask();
    return Select::RunHandler(handler);
}

}  // namespace

// Rows are reused for other episodes, so lock, badge and song mark are set both on and off.
// Whether the chapter picture is visible is decided afterwards by ShowChapterImage or
// HideChapterImage.
void SideStoryEpisodeButton::Init(const Infrastructure::Data::Story::SideStoryData& episode,
                                  Picture chapterPicture) {
    if (!episode.ChapterIconResourceID().empty() && m_parts.chapterImage)
        m_parts.chapterImage->SetSprite(std::move(chapterPicture));
    if (m_parts.nameText)
        m_parts.nameText->SetText(episode.Name());
    Show(m_parts.lock, episode.State() == LockState::Locked);
    if (m_parts.badgeImage)
        m_parts.badgeImage->GetGameObject().SetActive(episode.State() == LockState::NewUnlocked);
    Show(m_parts.characterSong, episode.ExistsSong());
}

// Copies only the height and keeps the row's own width: a row of 600 by 100 given a rect 180 high
// becomes 600 by 180. If either rect is missing, the size stays as it is.
void SideStoryEpisodeButton::SetHeight(const Platform::Engine::RectTransform* like) {
    Platform::Engine::RectTransform* own = GetGameObject().GetRectTransform();
    if (own == nullptr || like == nullptr)
        return;
    own->SetSizeDelta({own->SizeDelta().x, like->SizeDelta().y});
}

// Changes the height along with the picture, since SetEpisodeScroll and SetFocus both add up these
// heights.
void SideStoryEpisodeButton::ShowChapterImage() {
    SetHeight(m_parts.originRect);
    if (m_parts.chapterImage)
        m_parts.chapterImage->GetGameObject().SetActive(true);
}

// Undoes ShowChapterImage, which matters when a reused row headed a chapter in the previous list.
void SideStoryEpisodeButton::HideChapterImage() {
    SetHeight(m_parts.buttonRect);
    if (m_parts.chapterImage)
        m_parts.chapterImage->GetGameObject().SetActive(false);
}

Platform::Task<void> SideStoryEpisodeButton::OnClickButton() {
    if (!m_onClickButtonCallback)
        return Platform::Tasks::CompletedTask();
    return Select::RunHandler(m_onClickButtonCallback);
}

void EpisodeSelectPanel::ShowFighter(const Infrastructure::Data::Story::StoryFighterData& fighter) {
    if (m_parts.fighterRankText)
        m_parts.fighterRankText->SetText(std::to_string(fighter.Rank()));
    if (m_parts.fighterNameText)
        m_parts.fighterNameText->SetText(fighter.FullName());
}

// Fills the map with the pictures for the current m_storyDataList, so that list has to be set
// first. The loads return nothing, so they report failure through m_isSuccesLoad, which is reset
// here.
Platform::Engine::OwnedTask<bool> EpisodeSelectPanel::LoadChapterImages() {
    m_chapterImageDic.clear();
    m_isSuccesLoad = true;
    std::vector<Platform::Engine::OwnedTask<void>> loads;
    for (const SideStoryPtr& episode : m_storyDataList)
        loads.push_back(LoadChapterImage(episode->ChapterIconResourceID()));
    // Each load is awaited even after one has failed, so none is still writing to the map when the
    // result is returned.
    for (auto& load : loads)
        co_await load;
    co_return m_isSuccesLoad;
}

Platform::Engine::OwnedTask<bool> EpisodeSelectPanel::Init(SideStoryList episodes, FighterPtr fighter) {
    auto loading =
        Project::SceneRoot::I()->Asset()->LoadCharacterBattleUpBodyShadowImage(fighter->ImageResourseID());
    Picture picture = co_await loading;
    // Runs before the null check, so a failed load passes a null sprite to the image.
    // ChangeFighter checks first and keeps the old picture.
    if (m_parts.fighterImage)
        m_parts.fighterImage->SetSprite(picture);
    if (!picture)
        co_return false;
    ShowFighter(*fighter);
    m_storyDataList = std::move(episodes);
    Platform::Engine::OwnedTask<bool> chapters = LoadChapterImages();
    if (!co_await chapters)
        co_return false;
    Platform::Engine::OwnedTask<void> rows = SetEpisodeScroll(m_storyDataList);
    co_await rows;
    co_return true;
}

// Unlike Init, it builds the new rows before the picture slides in, and updates rank and name only
// after the slide, so the text changes once the new fighter has arrived.
Platform::Engine::OwnedTask<bool> EpisodeSelectPanel::ChangeFighter(SideStoryList episodes,
                                                                    FighterPtr fighter) {
    auto loading =
        Project::SceneRoot::I()->Asset()->LoadCharacterBattleUpBodyShadowImage(fighter->ImageResourseID());
    Picture picture = co_await loading;
    // Checked before anything is replaced, so without a picture the panel keeps its fighter and
    // its episodes.
    if (!picture)
        co_return false;
    m_storyDataList = std::move(episodes);
    Platform::Engine::OwnedTask<bool> chapters = LoadChapterImages();
    if (!co_await chapters)
        co_return false;
    Platform::Engine::OwnedTask<void> rows = SetEpisodeScroll(m_storyDataList);
    co_await rows;
    Platform::Engine::OwnedTask<void> slide = FighterMove(std::move(picture));
    co_await slide;
    ShowFighter(*fighter);
    co_return true;
}

// The id is taken by value because the coroutine still needs it after the wait, when a caller's
// string could be gone.
Platform::Engine::OwnedTask<void> EpisodeSelectPanel::LoadChapterImage(std::string resourceId) {
    // Episodes of one chapter can share an icon id, and a picture already stored is not loaded
    // again.
    if (m_chapterImageDic.contains(resourceId))
        co_return;
    auto loading = Project::SceneRoot::I()->Asset()->LoadSideStoryChapter(resourceId);
    Picture picture = co_await loading;
    if (!picture) {
        m_isSuccesLoad = false;
        co_return;
    }
    // Keeps the first picture if two loads of the same id overlap. Failed loads return above, so
    // the map holds no null pictures.
    m_chapterImageDic.try_emplace(resourceId, std::move(picture));
}

// Rebuilds the column for a new list, reusing rows where it can. Without a content rect it does
// nothing and m_rows keeps its old rows.
Platform::Engine::OwnedTask<void> EpisodeSelectPanel::SetEpisodeScroll(SideStoryList episodes) {
    if (m_parts.content == nullptr)
        co_return;
    Platform::Engine::GameObject& content = m_parts.content->GetGameObject();
    const std::size_t existing = m_rows.size();
    // Compared before subtracting, because the sizes are unsigned. With 5 rows and 3 episodes the
    // surplus is 2: rows 0 and 1 are destroyed and rows 2 to 4 take episodes 0 to 2. With 3 rows
    // and 5 episodes it is 0, and two rows are made.
    const std::size_t surplus = existing > episodes.size() ? existing - episodes.size() : 0;
    for (std::size_t i = 0; i < surplus; ++i)
        Platform::Engine::Destroy(&m_rows[i]->GetGameObject());
    // Copied out before m_rows is cleared, so the destroyed rows drop out of the list and of the
    // height sum below.
    std::vector<SideStoryEpisodeButton*> kept(m_rows.begin() + static_cast<std::ptrdiff_t>(surplus),
                                              m_rows.end());
    m_rows.clear();
    Platform::Engine::GameObject* view = m_parts.scroll ? &m_parts.scroll->GetGameObject() : nullptr;
    // The view stays hidden while its rows change and until the wait at the end is over.
    if (view)
        view->SetActive(false);
    std::vector<std::string> chaptersSeen;
    for (std::size_t i = 0; i < episodes.size(); ++i) {
        SideStoryEpisodeButton* row = nullptr;
        if (i < kept.size()) {
            row = kept[i];
        } else if (Platform::Engine::GameObject* made =
                       Platform::Engine::Templates::Instantiate(m_parts.episodeTemplate, &content)) {
            row = made->GetComponent<SideStoryEpisodeButton>();
        }
        // The template could not be made or has no button component. The episode gets no row, so
        // m_rows can end up shorter than the list.
        if (row == nullptr)
            continue;
        m_rows.push_back(row);
        const SideStoryPtr episode = episodes[i];
        // Uses find rather than the index operator, which would add an empty entry for an unknown
        // id.
        const auto picture = m_chapterImageDic.find(episode->ChapterIconResourceID());
        row->Init(*episode, picture == m_chapterImageDic.end() ? nullptr : picture->second);
        // Replaces the tap of the episode that a reused row showed before.
        row->RegisterClickButtonCallback(Select::EpisodeTap(m_onClickLockedEpisodeButtonCallback,
                                                            m_onClickUnLockedEpisodeButtonCallback, episode));
        // Rows are headed by chapter name, while pictures are looked up by icon id. The whole list
        // so far is searched, not just the previous row: chapters A, A, B, A give shown, hidden,
        // shown, hidden.
        if (std::find(chaptersSeen.begin(), chaptersSeen.end(), episode->ChapterName()) !=
            chaptersSeen.end()) {
            row->HideChapterImage();
        } else {
            row->ShowChapterImage();
            chaptersSeen.push_back(episode->ChapterName());
        }
    }
    // The content is as tall as its rows, so that the view scrolls over all of them.
    float height = 0;
    // Runs after the loop above, which settles each row's height. Heights of 180, 100 and 100 with
    // a spacing of 10 give 180 + 110 + 110 = 400.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (const Platform::Engine::RectTransform* rect = m_rows[i]->GetGameObject().GetRectTransform())
            height += rect->SizeDelta().y + (i > 0 ? m_parts.spacing : 0);
    }
    m_parts.content->SetSizeDelta({m_parts.content->SizeDelta().x, height});
    auto frame = Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    co_await frame;
    if (view)
        view->SetActive(true);
}

// Scrolls so that the row at this zero-based index comes to the top. It must follow
// SetEpisodeScroll, which builds the rows and fixes their heights.
void EpisodeSelectPanel::SetFocus(std::int32_t index) {
    if (index < 1) {
        // A normalized position of 1 is the top of the scroll range, so the first row needs no
        // sum.
        if (m_parts.scroll)
            m_parts.scroll->SetVerticalNormalizedPosition(1);
        return;
    }
    if (m_parts.content == nullptr)
        return;
    float sum = 0;
    for (std::int32_t i = 0; i < index && static_cast<std::size_t>(i) < m_rows.size(); ++i) {
        if (const Platform::Engine::RectTransform* rect =
                m_rows[static_cast<std::size_t>(i)]->GetGameObject().GetRectTransform())
            sum += rect->SizeDelta().y;
        // The gap just above the focused row is left out. For index 2 with rows of 180 and 100 and
        // a spacing of 10, the sum is 180 + 10 + 100 = 290, while the row itself starts at 300, so
        // one gap stays visible above it.
        if (i < index - 1)
            sum += m_parts.spacing;
    }
    Platform::Engine::Transform& transform = m_parts.content->GetGameObject().GetTransform();
    const Platform::Engine::Vector3 at = transform.LocalPosition();
    // Only y changes; x and z are written back as they were read.
    transform.SetLocalPosition({at.x, sum, at.z});
}

Platform::Engine::OwnedTask<void> EpisodeSelectPanel::FighterMove(Picture picture) {
    return Select::SlideFighterPicture(*this, m_parts.selectFighterObject, m_parts.fighterImage,
                                       std::move(picture));
}

// Neither arrow changes the panel by itself: the registered handler does the paging and calls
// ChangeFighter with the new fighter's episodes.
Platform::Task<void> EpisodeSelectPanel::OnClickLeft() {
    return Arrow(m_onClickLeftButtonCallback);
}

Platform::Task<void> EpisodeSelectPanel::OnClickRight() {
    return Arrow(m_onClickRightButtonCallback);
}

}  // namespace VRDA::UI::Scene::Story::STO002::UI
