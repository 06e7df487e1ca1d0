/*
 * Applies a picture, a selection state and a size to one banner, each through widgets that may be
 * absent and are then skipped.
 */
#include "ui/scene/gacha/gac001/GachaBanner.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Gacha::GAC001 {

void GachaBanner::Setup(std::shared_ptr<Platform::Assets::Sprite> bannerSprite) {
    if (m_parts.bannerImage) {
        m_parts.bannerImage->SetSprite(std::move(bannerSprite));
    }
}

void GachaBanner::SetActiveCursol(bool isActive) {
    if (m_parts.cursolObject) {
        m_parts.cursolObject->SetActive(isActive);
    }
}

void GachaBanner::SetSize(float size_x, float size_y) {
    if (m_parts.bannerRectTransform) {
        m_parts.bannerRectTransform->SetSizeDelta({size_x, size_y});
    }
    // The cursor frame is sized from the same arguments so that it keeps its margin: a 300 by 100
    // banner gets a 304 by 116 frame.
    if (m_parts.cursolRectTransform) {
        m_parts.cursolRectTransform->SetSizeDelta(
            {size_x + ADD_CURSOL_IMAGE_SIZE.x, size_y + ADD_CURSOL_IMAGE_SIZE.y});
    }
}

}  // namespace VRDA::UI::Scene::Gacha::GAC001
