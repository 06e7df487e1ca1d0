/*
 * Shows the picture for a card's awakening count, or hides the icon at 0 and below.
 */
#include "ui/scene/common/card/AwakeningIcon.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Common::Card {

void AwakeningIcon::SetAwakeningCount(std::int32_t count) {
    if (!m_parts.icon) {
        return;
    }
    m_parts.icon->GetGameObject().SetActive(count > 0);
    if (m_parts.awakeningSprites.empty()) {
        return;
    }
    // The empty list has returned above, so last is at least 0, as std::clamp needs. With four
    // pictures, a count of 6 shows index 3.
    const auto last = static_cast<std::int32_t>(m_parts.awakeningSprites.size()) - 1;
    m_parts.icon->SetSprite(m_parts.awakeningSprites[static_cast<std::size_t>(std::clamp(count, 0, last))]);
}

}  // namespace VRDA::UI::Scene::Common::Card
