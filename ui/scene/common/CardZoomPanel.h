#pragma once

#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/DetailData.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Common {

// A card's picture enlarged. An SSR card's first tap shows its full-size picture, which stays
// loaded until the panel closes; any other card's tap closes the panel.
class CardZoomPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    static constexpr std::int32_t SSR_RARITY = 4;

    struct ZoomParts {
        Platform::UI::Image* cardImage = nullptr;
        Platform::UI::Image* ssrCardImage = nullptr;
    };

    void SetZoomParts(const ZoomParts& parts) { m_zoomParts = parts; }
    const ZoomParts& GetZoomParts() const noexcept { return m_zoomParts; }

    // isAwaken: whether the picture before awakening is the one selected.
    Platform::Engine::OwnedTask<bool> Open(
        std::int32_t rarity, Infrastructure::Data::Shared<Infrastructure::Data::Card::DetailData> detail,
        bool isAwaken);
    void OnClickCommonCardButton();
    void Close();

    bool IsSSRCard() const noexcept { return m_isSSRCard; }
    const std::string& SsrCardImageResourceID() const noexcept { return m_ssrCardImageResourceID; }

private:
    ZoomParts m_zoomParts;
    bool m_isSSRCard = false;
    std::string m_ssrCardImageResourceID;
};

}  // namespace VRDA::UI::Scene::Common
