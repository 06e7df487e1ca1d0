/*
 * Fills the episode panel for one event and reports presses on its buttons. The background and
 * logo load first, then the old buttons are replaced by one per episode. A button remembers only
 * its episode id; the press looks that id up in the stored list and passes the scene everything it
 * needs, either to explain the lock or to start the episode.
 */
#include "ui/scene/story/sto004/ui/EventStorySelectPanel.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/story/common/StorySelect.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Story::STO004 {
namespace {

using LockState = Infrastructure::Data::Story::StoryData::LockState;

// Marks are optional in the layout, so a missing object is skipped.
void Show(Platform::Engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

// The lock icon and the filter follow the same flag and appear together; the new and song marks
// are independent of it.
void EventStoryButton::SetParameter(const std::string& title, bool isNew, bool isLocked, bool hasSong) {
    if (m_parts.titleText)
        m_parts.titleText->SetText(title);
    Show(m_parts.newIconObject, isNew);
    Show(m_parts.lockIconObject, isLocked);
    Show(m_parts.filterObject, isLocked);
    Show(m_parts.characterSongIcon, hasSong);
}

// Returns false as soon as a picture is missing, before the buttons are touched.
Platform::Engine::OwnedTask<bool> EventStorySelectPanel::SetEventStoryButton(std::int32_t eventId,
                                                                             StoryList episodes,
                                                                             std::string backgroundId,
                                                                             std::string logoId) {
    // The click handler reads both members, so they have to describe the same event as the buttons
    // built below.
    m_eventId = eventId;
    m_storyDataList = std::move(episodes);
    Project::AssetLoader& assets = *Project::SceneRoot::I()->Asset();
    auto background = assets.LoadCardImage(std::move(backgroundId));
    std::shared_ptr<Platform::Assets::Sprite> picture = co_await background;
    // Assigned before the check, so after a failed load the image does not keep the previous
    // event's background. The logo is treated the same way.
    if (m_parts.chapterSprite)
        m_parts.chapterSprite->SetSprite(picture);
    if (!picture)
        co_return false;
    auto logo = assets.LoadEventLogo(std::move(logoId));
    std::shared_ptr<Platform::Assets::Sprite> logoPicture = co_await logo;
    if (m_parts.logoSprite)
        m_parts.logoSprite->SetSprite(logoPicture);
    if (!logoPicture)
        co_return false;
    Platform::Engine::GameObject* content = m_parts.scrollViewContentObject;
    // A layout without a button list still counts as built, since both pictures are in place.
    if (content == nullptr)
        co_return true;
    // The children are collected before any is destroyed, so the index loop does not depend on a
    // child count that could change under it.
    std::vector<Platform::Engine::GameObject*> old;
    for (std::size_t i = 0; i < content->ChildCount(); ++i)
        old.push_back(content->GetChild(i));
    for (Platform::Engine::GameObject* child : old)
        Platform::Engine::Destroy(child);
    for (const auto& episode : m_storyDataList) {
        Platform::Engine::GameObject* copy =
            Platform::Engine::Templates::Instantiate(m_parts.eventStoryButtonTemplate, content);
        // One button that cannot be made is skipped and the rest still follow.
        if (copy == nullptr)
            continue;
        copy->GetTransform().SetLocalScale({1, 1, 1});
        if (auto* button = copy->GetComponent<Platform::UI::Button>()) {
            // Only the id is captured. The episode itself is found again on press, so no reference
            // into the list is held by the listener.
            const std::int32_t id = episode->ID();
            button->OnClick().AddListener([this, id] { (void)OnClickEventStorySelectPanale(id); });
        }
        if (auto* face = copy->GetComponent<EventStoryButton>()) {
            // NewUnlocked gives the new mark, Locked gives the lock and filter, and any other
            // state gives neither.
            face->SetParameter(episode->Name(), episode->State() == LockState::NewUnlocked,
                               episode->State() == LockState::Locked, episode->ExistsSong());
        }
    }
    co_return true;
}

// Turns an episode id into the full set of callback arguments. An id absent from the current list,
// or a missing callback, yields a completed task after the sound.
Platform::Task<void> EventStorySelectPanel::OnClickEventStorySelectPanale(std::int32_t storyId) {
    Project::SceneRoot::I()->Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    const auto position = Select::PositionOf(m_storyDataList, storyId);
    if (!position || !m_onClickEventStoryPanelCallback)
        return Platform::Tasks::CompletedTask();
    const auto& episode = *m_storyDataList[*position];
    // For event 3 and locked episode 12 the callback gets 3, 12, true, then the condition title,
    // the episode's own condition message and the button text.
    if (episode.State() == LockState::Locked) {
        return Select::RunHandler(m_onClickEventStoryPanelCallback, m_eventId, storyId, true,
                                  std::string(Select::CONDITION_TITLE), episode.ConditionMessage(),
                                  std::string(OK_TEXT), episode.NovelScriptResourceID());
    }
    // An unlocked episode needs no dialog, so the three texts are empty and the script id is what
    // matters.
    return Select::RunHandler(m_onClickEventStoryPanelCallback, m_eventId, storyId, false, std::string(),
                              std::string(), std::string(), episode.NovelScriptResourceID());
}

}  // namespace VRDA::UI::Scene::Story::STO004
