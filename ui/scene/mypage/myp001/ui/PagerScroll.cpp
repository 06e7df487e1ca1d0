/*
 * Places the content at minus the page width times the page index, in one step or as a glide.
 * ChangePage and a released drag both store the current position in m_position before
 * MoveScrollView, which takes its starting x from there. The page index changes without waiting
 * for the glide, and only a drag reports through the callback.
 */
#include "ui/scene/mypage/myp001/ui/PagerScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/GridLayoutGroup.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

using Platform::Engine::Vector2;

void PagerScroll::Awake() {
    ScrollRect::Awake();
    if (Content() == nullptr)
        return;
    // A page is one cell plus its gap: 300 and 20 give 320. Without a grid, the width already set
    // stays.
    if (auto* grid = Content()->GetGameObject().GetComponent<Platform::UI::GridLayoutGroup>())
        m_pageWidth = grid->CellSize().x + grid->Spacing().x;
}

Vector2 PagerScroll::ContentPosition() const {
    return Content() ? Content()->AnchoredPosition() : Vector2{};
}

void PagerScroll::ChangePage(std::int32_t pageNum, bool isImmediate) {
    StopMovement();
    m_position = ContentPosition();
    // At width 320, page 2 means x = -640. pageNum is not clamped, so the caller keeps it in
    // range.
    const Vector2 target{-(m_pageWidth * static_cast<float>(pageNum)), m_position.y};
    if (isImmediate) {
        SetContentAnchoredPosition(target);
    } else {
        Platform::Task<void> move = MoveScrollView(target);
        (void)move;
    }
    m_nowPageIndex = pageNum;
}

Platform::Engine::OwnedTask<void> PagerScroll::MoveScrollView(Vector2 targetPosition) {
    const float baseX = m_position.x;
    float elapsed = 0;
    while (elapsed < AUTO_SCROLL_TIME) {
        StopMovement();
        elapsed += Platform::Engine::Time::DeltaTime();
        // The cap makes a long last frame end on the target, not past it.
        const float t = std::min(elapsed / AUTO_SCROLL_TIME, 1.0f);
        SetContentAnchoredPosition({baseX + (targetPosition.x - baseX) * t, ContentPosition().y});
        Platform::Engine::FrameWait frame =
            Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
        co_await frame;
    }
}

void PagerScroll::OnDrag(Platform::Engine::PointerEventData& eventData) {
    ScrollRect::OnDrag(eventData);
    m_position = ContentPosition();
}

void PagerScroll::OnEndDrag(Platform::Engine::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    Platform::Task<void> settle = SettleAfterDrag();
    (void)settle;
}

Platform::Engine::OwnedTask<void> PagerScroll::SettleAfterDrag() {
    // Without a width there is no page to settle on.
    if (m_pageWidth <= 0 || m_pageMax <= 0)
        co_return;
    // The page is clamped on both sides before it is reported or moved to: the content's x is
    // positive after an over-drag right of the first page, and the nearest whole page may lie past
    // the last one.
    const float a = std::round(ContentPosition().x / m_pageWidth);
    // At width 320 with three pages, x = -500 gives page 2, x = 200 gives -1, clamped to 0, and x
    // = -1000 gives 3, clamped to 2.
    const std::int32_t pageIndex = std::clamp(static_cast<std::int32_t>(-a), 0, m_pageMax - 1);
    m_position = ContentPosition();
    Platform::Task<void> move = MoveScrollView({-m_pageWidth * static_cast<float>(pageIndex), 0});
    (void)move;
    m_nowPageIndex = pageIndex;
    if (m_pageChangeCallBack) {
        // The copy outlives the await even if another callback is registered meanwhile. Pages are
        // reported from 1.
        const PageChangeCallBack callback = m_pageChangeCallBack;
        Platform::Task<void> report = callback(pageIndex + 1);
        co_await report;
    }
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
