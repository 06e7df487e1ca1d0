/*
 * Drives one strip's carousel, page dots and frame image, skipping whichever of these parts is
 * null. Init empties the carousel and Add fills it; after that either InitPage sets up the dots or
 * HidePage removes them. From then on Update copies the carousel's index to the dots.
 */
#include "ui/scene/mypage/myp001/ui/BannerListScroll.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "ui/common/component/scroll/AutoMoveInfiniteScroll.h"
#include "ui/common/scene/common/PageIndicator.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

void BannerListScroll::Init(float scrollDuration) {
    if (m_parts.frameImage)
        m_parts.frameImage->SetSprite(m_parts.showPageFrame);
    if (m_parts.autoMoveInfiniteScroll) {
        m_parts.autoMoveInfiniteScroll->Clear();
        m_parts.autoMoveInfiniteScroll->SetDuration(scrollDuration);
    }
}

void BannerListScroll::Add(Platform::Engine::GameObject* banner) {
    if (m_parts.autoMoveInfiniteScroll)
        m_parts.autoMoveInfiniteScroll->AddItem(banner);
}

void BannerListScroll::InitPage(std::int32_t pageNum) {
    if (m_parts.pageIndicator == nullptr)
        return;
    m_parts.pageIndicator->Clear();
    m_parts.pageIndicator->Initialize(pageNum);
    m_parts.pageIndicator->SetPage(0);
}

void BannerListScroll::HidePage() {
    // This flag keeps Update from touching the dots once they are hidden.
    m_isPagerHide = true;
    if (m_parts.pageIndicator)
        m_parts.pageIndicator->GetGameObject().SetActive(false);
    if (m_parts.frameImage) {
        m_parts.frameImage->SetSprite(m_parts.hidePageFrame);
        // The image takes on the size of the sprite just set, so this must follow SetSprite.
        m_parts.frameImage->SetNativeSize();
    }
}

void BannerListScroll::Update() {
    if (m_isPagerHide || m_parts.pageIndicator == nullptr || m_parts.autoMoveInfiniteScroll == nullptr)
        return;
    const std::int32_t index = m_parts.autoMoveInfiniteScroll->Index();
    // An index without a dot is ignored: with two dots only 0 and 1 pass.
    if (index >= 0 && static_cast<std::size_t>(index) < m_parts.pageIndicator->PageImages().size())
        m_parts.pageIndicator->SetPage(index);
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
