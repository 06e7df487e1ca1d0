/*
 * Builds a row of dot images from a registered template and shows the current page by swapping
 * sprites. Initialize fills the image list, SetPage indexes into it and remembers the lit dot, and
 * Clear empties the list and destroys the dots. After Initialize every new dot has the off sprite,
 * so page 0 is lit only once SetPage(0) is called.
 */
#include "ui/common/scene/common/PageIndicator.h"

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Common {

void PageIndicator::Initialize(std::int32_t pageNum) {
    m_pageIdx = 0;
    if (m_parts.pageBaseObj) {
        m_parts.pageBaseObj->SetActive(true);
    }
    for (std::int32_t i = 0; i < pageNum; ++i) {
        Platform::Engine::GameObject* dot = Platform::Engine::Templates::Instantiate(
            m_parts.pageBaseTemplate, m_parts.parentTransForm, false);
        dot->GetTransform().SetLocalScale(Platform::Engine::Vector3::One());
        auto* image = dot->GetComponent<Platform::UI::Image>();
        // The faulty dot is destroyed before the throw so that it does not stay under the parent;
        // dots made earlier in the loop remain listed.
        if (!image) {
            Platform::Engine::Destroy(dot);
            throw Platform::InvalidOperationException("the page dot template " + m_parts.pageBaseTemplate +
                                                      " has no image");
        }
        image->SetSprite(m_parts.offSprite);
        image->SetNativeSize();
        m_pageImageList.push_back(image);
    }
    if (m_parts.pageBaseObj) {
        m_parts.pageBaseObj->SetActive(false);
    }
}

void PageIndicator::Clear() {
    // The list holds raw pointers to images on the dots, so it is emptied along with them.
    m_pageImageList.clear();
    if (!m_parts.parentTransForm) {
        return;
    }
    // Destruction waits for the end of the frame, so the child count and indexes hold still during
    // the loop.
    for (std::size_t i = 0; i < m_parts.parentTransForm->ChildCount(); ++i) {
        Platform::Engine::Destroy(m_parts.parentTransForm->GetChild(i));
    }
}

void PageIndicator::SetPage(std::int32_t pageIdx) {
    const auto count = static_cast<std::int32_t>(m_pageImageList.size());
    if (pageIdx < 0 || pageIdx >= count || m_pageIdx < 0 || m_pageIdx >= count) {
        throw Platform::ArgumentOutOfRangeException("page " + std::to_string(pageIdx) +
                                                    " of an indicator of " + std::to_string(count) + " dots");
    }
    // Off comes before on: for the page already current, the reverse order would leave its dot
    // dark.
    m_pageImageList[static_cast<std::size_t>(m_pageIdx)]->SetSprite(m_parts.offSprite);
    m_pageImageList[static_cast<std::size_t>(pageIdx)]->SetSprite(m_parts.onSprite);
    m_pageIdx = pageIdx;
}

}  // namespace VRDA::UI::Scene::Common
