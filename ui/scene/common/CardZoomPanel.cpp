/*
 * Opens an enlarged card picture and steps through it by taps. Open loads what the card needs
 * before it shows the panel, and records in m_isSSRCard how a tap is to behave. For an SSR card it
 * also records the full picture's resource ID, which Close uses to unload it.
 */
#include "ui/scene/common/CardZoomPanel.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/scene/common/card/WidgetServices.h"

namespace VRDA::UI::Scene::Common {

Platform::Engine::OwnedTask<bool> CardZoomPanel::Open(
    std::int32_t rarity, Infrastructure::Data::Shared<Infrastructure::Data::Card::DetailData> detail,
    bool isAwaken) {
    m_isSSRCard = rarity == SSR_RARITY;
    if (!detail) {
        co_return false;
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        Card::Assets().LoadCardThumbnail(isAwaken ? detail->AwakeningBeforeCardImageResourceID()
                                                  : detail->AwakeningAfterCardImageResourceID());
    std::shared_ptr<Platform::Assets::Sprite> picture = co_await loading;
    if (!picture) {
        co_return false;
    }
    if (m_zoomParts.cardImage) {
        m_zoomParts.cardImage->SetSprite(std::move(picture));
    }
    if (m_isSSRCard) {
        // Kept in a member because Close needs the same ID later, when the detail record is no
        // longer at hand.
        m_ssrCardImageResourceID =
            isAwaken ? detail->AwakeningBeforeImageResourceID() : detail->AwakeningAfterImageResourceID();
        Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> full =
            Card::Assets().LoadCardFullImage(m_ssrCardImageResourceID);
        std::shared_ptr<Platform::Assets::Sprite> fullPicture = co_await full;
        // The panel hasn't been switched on yet, so a failed load returns false without opening
        // it.
        if (!fullPicture) {
            co_return false;
        }
        if (m_zoomParts.ssrCardImage) {
            m_zoomParts.ssrCardImage->SetSprite(std::move(fullPicture));
        }
    }
    GetGameObject().SetActive(true);
    // A tap may have left the full picture showing, so both images are reset to begin with the
    // thumbnail.
    if (m_zoomParts.cardImage) {
        m_zoomParts.cardImage->SetEnabled(true);
    }
    if (m_zoomParts.ssrCardImage) {
        m_zoomParts.ssrCardImage->SetEnabled(false);
    }
    co_return true;
}

void CardZoomPanel::OnClickCommonCardButton() {
    Card::PlayTapSound();
    if (!m_isSSRCard) {
        GetGameObject().SetActive(false);
        return;
    }
    // Further taps set the same state again, so an SSR card leaves the screen through Close and
    // not through this button.
    if (m_zoomParts.ssrCardImage) {
        m_zoomParts.ssrCardImage->SetEnabled(true);
    }
    if (m_zoomParts.cardImage) {
        m_zoomParts.cardImage->SetEnabled(false);
    }
}

void CardZoomPanel::Close() {
    Card::PlayTapSound();
    GetGameObject().SetActive(false);
    // An empty ID means there is no full picture to release; clearing it keeps a second Close from
    // unloading the same one twice.
    if (!m_ssrCardImageResourceID.empty()) {
        Card::Assets().Unload(m_ssrCardImageResourceID);
        m_ssrCardImageResourceID.clear();
    }
}

}  // namespace VRDA::UI::Scene::Common
