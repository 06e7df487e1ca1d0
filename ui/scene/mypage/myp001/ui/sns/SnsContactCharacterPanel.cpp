/*
 * Plays one incoming contact message in its panel, as text or as a stamp. SendMessage first resets
 * the panel, then optionally animates waiting dots, and then shows the text or loads the stamp
 * picture and its sound. An empty stampResourceId selects text. The result is true once the
 * content is shown, and false when the stamp or its sound could not be loaded.
 */
#include "ui/scene/mypage/myp001/ui/sns/SnsContactCharacterPanel.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {

using Platform::Assets::Sprite;

// Frames 0 to 2 show one to three dots, frame 3 is blank and frame 4 starts over. The frame must
// not be negative, since the remainder would then be an invalid index.
const std::string& SnsContactCharacterPanel::WaitPattern(std::int32_t frame) {
    static const std::array<std::string, 4> patterns{"・　　", "・・　", "・・・", "　　　"};
    return patterns[static_cast<std::size_t>(frame % 4)];
}

// The strings and the icon are taken by value, so they last across the waits; scrollrect is a
// plain pointer that the caller must keep alive until the task ends.
Platform::Engine::OwnedTask<bool> SnsContactCharacterPanel::SendMessage(
    std::string message, std::shared_ptr<Sprite> characterIcon, std::string stampResourceId, bool isWait,
    Platform::UI::ScrollRect* scrollrect, Platform::CancellationToken token) {
    if (m_parts.root)
        m_parts.root->GetTransform().SetLocalPosition({0, 0, 0});
    if (m_parts.characterIcon)
        m_parts.characterIcon->SetSprite(characterIcon);
    if (m_parts.stampImage)
        m_parts.stampImage->GetGameObject().SetActive(false);
    if (m_parts.messageText)
        m_parts.messageText->SetText("");
    if (m_parts.dataTimeText)
        m_parts.dataTimeText->SetText("");

    const bool isText = stampResourceId.empty();
    if (isText) {
        const auto lineFeeds = std::count(message.begin(), message.end(), '\n');
        // Only messages of one or two lines set the height here, never below the icon's; with more
        // line feeds the panel keeps its height.
        if (lineFeeds <= 1) {
            Platform::Engine::RectTransform* rect = GetGameObject().GetRectTransform();
            const float iconHeight = m_parts.characterIcon && m_parts.characterIcon->GetRectTransform()
                                         ? m_parts.characterIcon->GetRectTransform()->Size().y
                                         : 0.0f;
            const float height =
                std::max(iconHeight, BASE_MESSAGE_HEGHT + LINE_FEED_HEIGHT * static_cast<float>(lineFeeds));
            if (rect)
                rect->SetSizeDelta({rect->SizeDelta().x, height});
        }
    }
    if (isWait) {
        if (m_parts.messageObject)
            m_parts.messageObject->SetActive(true);
        // The steps add up to about one second. The division drops the remainder, so a step of 300
        // ms would give 3 steps, or 900 ms.
        for (std::int32_t frame = 0; frame < 1000 / SEND_CONTACT_TIME; ++frame) {
            if (m_parts.messageText)
                m_parts.messageText->SetText(WaitPattern(frame));
            // Checked on every step, so a scroll made during the wait is returned to position 0.
            if (scrollrect && scrollrect->VerticalNormalizedPosition() != 0)
                scrollrect->SetVerticalNormalizedPosition(0);
            Platform::Engine::FrameWait wait =
                Platform::Engine::Delay(std::chrono::milliseconds(SEND_CONTACT_TIME), token);
            co_await wait;
        }
    }
    if (isText) {
        if (m_parts.messageObject)
            m_parts.messageObject->SetActive(true);
        if (m_parts.messageText)
            m_parts.messageText->SetText(message);
        co_return true;
    }
    if (m_parts.messageObject)
        m_parts.messageObject->SetActive(false);
    if (m_parts.stampImage)
        m_parts.stampImage->GetGameObject().SetActive(true);
    Project::SceneRoot& root = *Project::SceneRoot::I();
    Platform::Task<std::shared_ptr<Sprite>> loading = root.Asset()->LoadSnsStamp(stampResourceId);
    std::shared_ptr<Sprite> stamp = co_await loading;
    // The loads take no token: an exchange cancelled meanwhile stops here, before its panel shows.
    token.ThrowIfCancellationRequested();
    if (!stamp)
        co_return false;
    if (m_parts.stampImage)
        m_parts.stampImage->SetSprite(stamp);
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> sounding =
        root.Asset()->LoadSe(Project::SoundManager::SNS_STAMP_SEND_ID);
    std::shared_ptr<Platform::Assets::AudioClip> clip = co_await sounding;
    // Checked again after the second load, so an exchange cancelled during it plays no sound.
    token.ThrowIfCancellationRequested();
    if (!clip)
        co_return false;
    if (root.Sound())
        root.Sound()->PlaySe(clip, false);
    co_return true;
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
