/*
 * Fits the rectangle's height to the layout group each frame and leaves its width alone.
 */
#include "platform/ui/ContentHeightFitter.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/LayoutGroup.h"

namespace Platform::UI {

void ContentHeightFitter::LateUpdate() {
    Engine::RectTransform* rect = GetGameObject().GetRectTransform();
    LayoutGroup* group = GetGameObject().GetComponent<LayoutGroup>();
    if (rect == nullptr || group == nullptr || !group->IsActiveAndEnabled())
        return;
    // With a minimum of 200, a preferred height of 150 gives 200 and one of 350 gives 350.
    const float height = std::max(m_minHeight, group->PreferredSize(1));
    if (rect->SizeDelta().y != height)
        rect->SetSizeDelta({rect->SizeDelta().x, height});
}

}  // namespace Platform::UI
