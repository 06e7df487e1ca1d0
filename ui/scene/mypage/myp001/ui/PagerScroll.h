#pragma once

#include <cstdint>
#include <functional>

#include "platform/async/Task.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "platform/ui/ScrollRect.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

// A horizontal scroll view that pages one full page at a time: a released drag settles on the
// nearest page and reports it, a page change glides there in AUTO_SCROLL_TIME.
class PagerScroll : public Platform::UI::ScrollRect {
public:
    static constexpr float AUTO_SCROLL_TIME = 0.25f;

    using PageChangeCallBack = std::function<Platform::Task<void>(std::int32_t page)>;

    // At once or animated, to page pageNum counted from 0.
    void ChangePage(std::int32_t pageNum, bool isImmediate);
    Platform::Engine::OwnedTask<void> MoveScrollView(Platform::Engine::Vector2 targetPosition);

    void OnDrag(Platform::Engine::PointerEventData& eventData) override;
    void OnEndDrag(Platform::Engine::PointerEventData& eventData) override;

    Platform::Engine::RectTransform* GetContent() const noexcept { return Content(); }
    void RegisterPageChangeCallBack(PageChangeCallBack action) { m_pageChangeCallBack = std::move(action); }
    void SetMaxPage(std::int32_t pageMax) noexcept { m_pageMax = pageMax; }

    float PageWidth() const noexcept { return m_pageWidth; }
    // Read from the content's grid when the view awakens; set here for a content without one.
    void SetPageWidth(float width) noexcept { m_pageWidth = width; }
    std::int32_t NowPageIndex() const noexcept { return m_nowPageIndex; }

protected:
    void Awake() override;

private:
    Platform::Engine::OwnedTask<void> SettleAfterDrag();
    Platform::Engine::Vector2 ContentPosition() const;

    float m_pageWidth = 0;
    std::int32_t m_nowPageIndex = 0;
    Platform::Engine::Vector2 m_position{};
    PageChangeCallBack m_pageChangeCallBack;
    std::int32_t m_pageMax = 0;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
