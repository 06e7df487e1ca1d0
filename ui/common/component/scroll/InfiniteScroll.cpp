/*
 * Pages endlessly by letting the content travel without limit while the items are moved along with
 * it. Content x falls by one item width per page, and a position splits into a cycle (one pass
 * over the list) and an item within it. Arrows and drags both end in Move, whose routine glides to
 * the target; m_isMoving blocks further input until it is done. Update lays the items out around
 * the current position and refreshes the index. The examples below use three items 100 wide, so a
 * cycle is 300.
 */
#include "ui/common/component/scroll/InfiniteScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace VRDA::UI::Component::Scroll {

using Platform::Engine::PointerEventData;
using Platform::Engine::Routine;

void InfiniteScroll::Awake() {
    // The loop has no ends, so a movement type that keeps the content within bounds would pull it
    // back.
    SetMovementType(MovementType::Unrestricted);
}

bool InfiniteScroll::CanPage() const {
    // A zero width would make every position a division by zero.
    return m_itemList.size() >= 2 && Horizontal() && m_size > 0 && m_sizeMax > 0 && Content();
}

float InfiniteScroll::X() const {
    return Content()->AnchoredPosition().x;
}

void InfiniteScroll::SetX(float x) {
    Content()->SetAnchoredPosition({x, Content()->AnchoredPosition().y});
}

std::int32_t InfiniteScroll::CycleOf(float p) const {
    const float s = m_sizeMax;
    // The cast truncates toward zero, so positive positions are shifted by one cycle first to get
    // negative numbers: -350 gives 350 / 300, cycle 1, and 50 gives -350 / 300, cycle -1.
    return static_cast<std::int32_t>((p > 0 ? -p - s : -p) / s);
}

std::int32_t InfiniteScroll::ItemOf(float p) const {
    const float s = m_sizeMax;
    const auto cycle = static_cast<float>(CycleOf(p));
    // Distance from the cycle's start in item widths: -350 lies 50 into cycle 1, item 0; 50 lies
    // 250 into cycle -1, item 2.
    return static_cast<std::int32_t>(std::abs((p > 0 ? cycle * s + p : -p - cycle * s) / m_size));
}

float InfiniteScroll::TargetOf(std::int32_t cycle, std::int32_t item) const {
    // The inverse of the two above: cycle 1, item 2 gives -500. Callers that read the position
    // back subtract half an item first, so small errors around a target do not change the item.
    return -(static_cast<float>(cycle) * m_sizeMax + static_cast<float>(item) * m_size);
}

void InfiniteScroll::AddItem(Platform::Engine::GameObject* itemObject) {
    m_itemList.push_back(itemObject);
    itemObject->SetParent(&Content()->GetGameObject(), true);
    auto& transform = itemObject->GetTransform();
    transform.SetLocalScale(Platform::Engine::Vector3::One());
    // Only a starting place: LayOut spreads the items once there are two, and a single item stays
    // here.
    transform.SetLocalPosition({});
    if (Horizontal()) {
        if (auto* rect = itemObject->GetRectTransform()) {
            // The width of the item added last serves for the whole list, so the items must be
            // equally wide.
            m_size = rect->Size().x;
        }
        m_sizeMax = m_size * static_cast<float>(m_itemList.size());
    }
}

void InfiniteScroll::Clear() {
    m_itemList.clear();
    if (!Content()) {
        return;
    }
    const auto& content = Content()->GetGameObject();
    // Counting up works because the children stay attached until the frame ends.
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        Platform::Engine::Destroy(content.GetChild(i));
    }
}

void InfiniteScroll::SetIndex(std::int32_t idx) {
    // Unlike CanPage this accepts a single item. idx is not checked against the list: 3 of three
    // items lands on item 0 of the next cycle.
    if (m_itemList.empty() || !Horizontal() || !(m_size > 0) || !(m_sizeMax > 0) || !Content()) {
        return;
    }
    SetX(TargetOf(CycleOf(X()), idx));
    m_index = ItemOf(X() - m_size / 2);
}

void InfiniteScroll::MoveNext() {
    if (!CanPage() || m_isMoving) {
        return;
    }
    const std::int32_t cycle = CycleOf(X() - m_size / 2);
    if (m_index + 1 < static_cast<std::int32_t>(m_itemList.size())) {
        Move(cycle, m_index + 1);
    } else {
        // From the last item of cycle 0, at -200, this targets -300: one item further on instead
        // of back across the list.
        Move(cycle + 1, 0);
    }
}

void InfiniteScroll::MovePrev() {
    if (!CanPage() || m_isMoving) {
        return;
    }
    const std::int32_t cycle = CycleOf(X() - m_size / 2);
    if (m_index - 1 >= 0) {
        Move(cycle, m_index - 1);
    } else {
        // From item 0 of cycle 0 this targets cycle -1, item 2, at 100, one item back.
        Move(cycle - 1, static_cast<std::int32_t>(m_itemList.size()) - 1);
    }
}

void InfiniteScroll::Move(std::int32_t cycle, std::int32_t item) {
    StartCoroutine(MoveRoutine(X(), TargetOf(cycle, item)));
}

Routine InfiniteScroll::MoveRoutine(float from, float to) {
    m_isMoving = true;
    // Ends the drag being followed, so the rest of that gesture fails the checks in OnDrag and
    // OnEndDrag and cannot fight the glide.
    m_beginDragItemIdx = -1;
    float elapsed = 0;
    while (elapsed <= MOVE_DURATION) {
        elapsed += Platform::Engine::Time::DeltaTime();
        // The clamp makes the last step land on the same spot whatever the frame length. Half way
        // through the time, 1 - 1/32 of the distance is already covered.
        const float t = std::min(elapsed / MOVE_DURATION, 1.0f);
        // The ease-out stops 1/1024 of the distance short; the centre-point rule absorbs it.
        SetX(from + (to - from) * (1 - std::pow(2.0f, -10 * t)));
        m_index = ItemOf(X() - m_size / 2);
        co_yield Platform::Engine::Wait::NextFrame();
    }
    m_isMoving = false;
}

void InfiniteScroll::Update() {
    if (!CanPage()) {
        return;
    }
    LayOut();
    m_index = ItemOf(X() - m_size / 2);
}

void InfiniteScroll::LayOut() {
    const float x = X();
    const std::int32_t a = CycleOf(x);
    // The two cycles belong to the view's left edge and to the point one item width further right.
    const std::int32_t d = CycleOf(x - m_size);
    const auto setItemX = [](Platform::Engine::GameObject* item, float itemX) {
        auto& transform = item->GetTransform();
        const auto position = transform.LocalPosition();
        transform.SetLocalPosition({itemX, position.y, position.z});
    };
    if (a != d) {
        // The view straddles two cycles: the first item follows the last, or the last precedes the first.
        setItemX(m_itemList.front(), m_sizeMax * static_cast<float>(d));
        setItemX(m_itemList.back(),
                 m_sizeMax * static_cast<float>(a) + m_size * static_cast<float>(m_itemList.size() - 1));
        return;
    }
    for (std::size_t k = 0; k < m_itemList.size(); ++k) {
        setItemX(m_itemList[k], m_size * static_cast<float>(k) + m_sizeMax * static_cast<float>(a));
    }
}

void InfiniteScroll::OnBeginDrag(PointerEventData& eventData) {
    // A drag refused here leaves the start item at -1, so its later events are ignored even if the
    // glide ends meanwhile.
    if (m_isMoving || !CanPage()) {
        return;
    }
    ScrollRect::OnBeginDrag(eventData);
    m_beginDragItemIdx = static_cast<float>(ItemOf(X() - m_size / 2));
}

void InfiniteScroll::OnDrag(PointerEventData& eventData) {
    if (m_isMoving || m_beginDragItemIdx < 0 || !CanPage()) {
        return;
    }
    ScrollRect::OnDrag(eventData);
    const float centre = X() - m_size / 2;
    const std::int32_t item = ItemOf(centre);
    if (static_cast<float>(item) != m_beginDragItemIdx) {
        // More than half an item: on to the neighbour, and the rest of the drag is ignored.
        Move(CycleOf(centre), item);
    }
}

void InfiniteScroll::OnEndDrag(PointerEventData& eventData) {
    if (m_isMoving || m_beginDragItemIdx < 0 || !CanPage()) {
        return;
    }
    ScrollRect::OnEndDrag(eventData);
    const float centre = X() - m_size / 2;
    // Also glides when the item is unchanged, which brings a short drag back into place.
    Move(CycleOf(centre), ItemOf(centre));
}

}  // namespace VRDA::UI::Component::Scroll
