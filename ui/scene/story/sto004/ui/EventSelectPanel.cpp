/*
 * Builds the row of event banners and turns a press on one into a call of the scene's callback.
 * Banners are made and given their pictures one after another, each wired to its own event's ids.
 * The number completed then decides between the empty message and scrolling.
 */
#include "ui/scene/story/sto004/ui/EventSelectPanel.h"

#include <memory>
#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "ui/scene/story/common/StorySelect.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Story::STO004 {

Platform::Engine::OwnedTask<void> EventSelectPanel::SetEventPanel(EventList events) {
    // Without a content object, the banners go directly under the panel.
    Platform::Engine::GameObject& content =
        m_parts.content ? m_parts.content->GetGameObject() : GetGameObject();
    std::int32_t count = 0;
    for (const auto& event : events) {
        Platform::Engine::GameObject* banner =
            Platform::Engine::Templates::Instantiate(m_parts.eventPanelTemplate, &content);
        if (banner == nullptr)
            co_return;
        banner->GetTransform().SetLocalScale({1, 1, 1});
        m_banners.push_back(banner);
        // Awaited inside the loop, so banners appear in list order and one picture loads at a
        // time.
        auto loading = Project::SceneRoot::I()->Asset()->LoadEventStoryChapter(event->BannerResourceID());
        std::shared_ptr<Platform::Assets::Sprite> picture = co_await loading;
        // The row ends at the first banner without a picture; the empty message and scrolling stay.
        if (!picture)
            co_return;
        if (Platform::Engine::GameObject* root = banner->Find(BANNER_ROOT)) {
            if (auto* image = root->GetComponent<Platform::UI::Image>())
                image->SetSprite(picture);
        }
        if (auto* button = banner->GetComponent<Platform::UI::Button>()) {
            // Copied into the listener because the press comes long after this loop's event
            // reference is gone. The returned task is deliberately dropped, as a listener cannot
            // wait for it.
            const std::int32_t id = event->ID();
            std::string backgroundId = event->ImageResourceID();
            std::string logoId = event->ImageLogoResourceID();
            button->OnClick().AddListener(
                [this, id, backgroundId, logoId] { (void)OnClickEventPanel(id, backgroundId, logoId); });
        }
        // The toggle serves as the unread mark. It is made non-interactive so a press cannot flip
        // it, and set without notifying so no change handler runs.
        if (auto* toggle = banner->GetComponentInChildren<Platform::UI::Toggle>(true)) {
            toggle->SetInteractable(false);
            toggle->SetIsOnWithoutNotify(event->IsUnread());
        }
        ++count;
    }
    if (m_parts.emptyMessage)
        m_parts.emptyMessage->SetActive(count == 0);
    // Four banners leave the row fixed; five, the value of SCROLL_PANEL_NUM, make it scroll. With
    // none, the message above is shown instead.
    if (m_parts.scrollRect)
        m_parts.scrollRect->SetHorizontal(count >= SCROLL_PANEL_NUM);
}

// The tap sound plays even when no callback is registered; the ids are then moved on to the
// handler.
Platform::Engine::OwnedTask<void> EventSelectPanel::OnClickEventPanel(std::int32_t eventId,
                                                                      std::string backgroundId,
                                                                      std::string logoId) {
    Project::SceneRoot::I()->Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    if (!m_onClickEventPanelCallback)
        co_return;
    Platform::Task<void> running =
        Select::RunHandler(m_onClickEventPanelCallback, eventId, std::move(backgroundId), std::move(logoId));
    co_await running;
}

}  // namespace VRDA::UI::Scene::Story::STO004
