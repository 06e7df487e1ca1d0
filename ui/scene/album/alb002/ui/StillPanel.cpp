/*
 * Fills one still's picture, title and new mark, and answers its tap. A component works either as
 * a grid tile, refilled through SetPanelData, or as a full-screen view after SetFullScreen;
 * nothing here switches it back. The mode flag decides in OnClick whether a tap closes the view or
 * runs the registered callback.
 */
#include "ui/scene/album/alb002/ui/StillPanel.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Album::ALB002::UI {

// Call this before RegisterClickStillCallback, since it clears the callback at its end.
void StillPanel::SetPanelData(std::int32_t id, SpritePtr sprite, const std::string& title, bool isNew,
                              std::string fullScreenResourcesId) {
    m_stillId = id;
    m_fullScreenResourcesId = std::move(fullScreenResourcesId);
    if (sprite && m_parts.panelImage)
        m_parts.panelImage->SetSprite(std::move(sprite));
    if (m_parts.panelTextObject)
        m_parts.panelTextObject->SetActive(!title.empty());
    if (m_parts.panelText && !title.empty())
        m_parts.panelText->SetText(title);
    if (m_parts.newObject)
        m_parts.newObject->SetActive(isNew);
    // A reused tile would otherwise keep the previous still's callback, and a still registered
    // without one could be opened.
    m_onClickStillCallback = nullptr;
}

void StillPanel::SetFullScreen(SpritePtr sprite) {
    m_isFullScreen = true;
    m_onClickStillCallback = nullptr;
    if (m_parts.panelImage)
        m_parts.panelImage->SetSprite(std::move(sprite));
    if (m_parts.panelTextObject)
        m_parts.panelTextObject->SetActive(false);
    if (m_parts.newObject)
        m_parts.newObject->SetActive(false);
    if (Platform::Engine::RectTransform* rect = GetGameObject().GetRectTransform()) {
        // Both anchors sit at the centre, so the size delta is the whole size, 1920 by 1080,
        // whatever the parent measures.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({FULL_SCREEN_WIDTH, FULL_SCREEN_HEIGHT});
    }
}

Platform::Engine::OwnedTask<void> StillPanel::OnClick() {
    if (m_isFullScreen) {
        Project::SceneRoot::I()->Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
        // The method returns at once, so the parts of the destroyed object are not touched below.
        Platform::Engine::Destroy(&GetGameObject());
        co_return;
    }
    if (m_onClickStillCallback) {
        // The local copy lives in the coroutine frame, so the function object survives the wait
        // even if the tile is refilled and its member cleared.
        const StillCallback callback = m_onClickStillCallback;
        Platform::Task<void> opening = callback(m_stillId, m_fullScreenResourcesId);
        co_await opening;
    }
    if (m_parts.newObject && m_parts.newObject->ActiveSelf())
        m_parts.newObject->SetActive(false);
}

}  // namespace VRDA::UI::Scene::Album::ALB002::UI
