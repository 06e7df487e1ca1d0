/*
 * Scrolls a long list by moving a fixed set of item objects around under the scroll view's
 * content. Both Initialize overloads check the layout, fill the pool and size the content for the
 * whole list; from then on Update compares the content's position with m_diffPreFramePosition and
 * shifts the pool a line at a time. The pool stays in display order with entry m_currentItemNo at
 * its front, so it covers the entries up to m_currentItemNo + m_itemCount - 1. ResetToStart has to
 * run before items are placed, because Bind hides or fills them by m_dataCount.
 */
#include "ui/common/component/scroll/ItemRecyclingScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/ScrollRect.h"
#include "ui/common/component/scroll/IRecyclableScrollItem.h"

namespace VRDA::UI::Component::Scroll {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

namespace {

// Used for both pivot and anchors of the pooled items, so an anchored position is the offset
// between the top left corners of item and content, with y negative going down.
constexpr Vector2 TOP_LEFT{0, 1};

// Matches by game object, since the children come as game objects and keep holds rects. With the
// default empty keep every child goes, whether it was pooled or not.
void DestroyChildren(const GameObject& parent, const std::vector<RectTransform*>& keep = {}) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        GameObject* child = parent.GetChild(i);
        const bool kept = std::any_of(keep.begin(), keep.end(), [&](const RectTransform* rect) {
            return &rect->GetGameObject() == child;
        });
        if (!kept) {
            Platform::Engine::Destroy(child);
        }
    }
}

}  // namespace

ItemRecyclingScroll::ItemRecyclingScroll(Settings settings) : m_settings(std::move(settings)) {}

// Scrolling down raises the content's y while scrolling right lowers its x, so negating y gives
// Update one sign for both directions: a y of 250 reads as -250. Reads 0 until Initialize has set
// the content.
float ItemRecyclingScroll::AnchoredPosition() const {
    if (!m_rectTransform) {
        return 0;
    }
    const Vector2 position = m_rectTransform->AnchoredPosition();
    return IsVertical() ? -position.y : position.x;
}

std::vector<RectTransform*> ItemRecyclingScroll::PooledItems() const {
    std::vector<RectTransform*> items;
    items.reserve(m_itemList.size());
    for (const PooledItem& pooled : m_itemList) {
        items.push_back(pooled.rect);
    }
    return items;
}

// Both Initialize overloads call this before they change a member, so a refused layout leaves the
// existing pool as it was.
void ItemRecyclingScroll::CheckLayout(Vector2 step) const {
    // The line count divides every index and the step is what one shift moves by: a step of 0
    // would never catch up with the view.
    if (m_settings.lineCount < 1) {
        throw Platform::ArgumentException("lineCount must be 1 or more, not " +
                                          std::to_string(m_settings.lineCount));
    }
    const float along = IsVertical() ? step.y : step.x;
    // Written as a negation so that a NaN step is refused too.
    if (!(along > 0)) {
        throw Platform::ArgumentException(Platform::Text::Format::Composite(
            "the item step along the scroll direction must be above 0, not {0}", along));
    }
    if (!m_settings.scrollRect || !m_settings.scrollRect->Content()) {
        throw Platform::ArgumentException("the recycling scroll needs a scroll view with a content");
    }
}

void ItemRecyclingScroll::DestroyPool() {
    // With no pool yet, the content's children are left alone; once there is one, all of them go,
    // not just the pooled ones.
    if (m_itemList.empty()) {
        return;
    }
    DestroyChildren(m_rectTransform->GetGameObject());
    m_itemList.clear();
}

// A null list throws before anything changes. The content's position, m_diffPreFramePosition and
// m_currentItemNo must go back to 0 together, as Update measures them against each other and would
// otherwise shift the freshly laid out pool.
void ItemRecyclingScroll::ResetToStart(const DataListPtr& dataList) {
    if (!dataList) {
        throw Platform::ArgumentNullException("dataList");
    }
    m_dataList = dataList;
    m_rectTransform->SetAnchoredPosition({0, 0});
    m_diffPreFramePosition = 0;
    m_currentItemNo = 0;
    m_dataCount = dataList->Count();
    // Rounds up so that a part-filled last line counts: 10 entries at 3 per line give (10 + 2) / 3
    // = 4 lines, 9 entries give 3.
    const std::int32_t lines = (m_dataCount + m_settings.lineCount - 1) / m_settings.lineCount;
    if (IsVertical()) {
        m_horizontalMax = m_settings.lineCount;
        m_verticalMax = lines;
    } else {
        m_horizontalMax = lines;
        m_verticalMax = m_settings.lineCount;
    }
}

// Fills across the scroll direction first. With 3 per line, k = 7 is column 1, row 2 in a vertical
// list and column 2, row 1 in a horizontal one. For the vertical case, a step of 100 by 50 and
// padding of 10 left and 20 top give (110, -120).
Vector2 ItemRecyclingScroll::SlotPosition(std::int32_t k) const {
    const std::int32_t lineCount = m_settings.lineCount;
    const std::int32_t column = IsVertical() ? k % lineCount : k / lineCount;
    const std::int32_t row = IsVertical() ? k / lineCount : k % lineCount;
    return {static_cast<float>(column) * m_itemScale.x + m_settings.padding.left,
            -(m_settings.padding.top + static_cast<float>(row) * m_itemScale.y)};
}

void ItemRecyclingScroll::AddToPool(RectTransform* rect, std::int32_t k, const DataListPtr& dataList) {
    rect->SetAnchoredPosition(SlotPosition(k));
    PooledItem pooled{rect, rect->GetGameObject().GetComponentInChildren<IRecyclableScrollItem>(true)};
    // An object without the component is still moved, shown and hidden. Where there is one, it
    // gets the list before Bind asks it to show an entry.
    if (pooled.item) {
        pooled.item->SetDataList(dataList);
    }
    m_itemList.push_back(pooled);
    rect->GetGameObject().SetActive(true);
    Bind(pooled, k);
}

// Scrolling rotates m_itemList, so slots are dealt out in its current order, not the order of
// creation. That puts the front item on entry 0, as m_currentItemNo says after ResetToStart.
void ItemRecyclingScroll::LayOutPool(const DataListPtr& dataList) {
    std::int32_t k = 0;
    for (const PooledItem& pooled : m_itemList) {
        pooled.rect->SetAnchoredPosition(SlotPosition(k));
        if (pooled.item) {
            pooled.item->SetDataList(dataList);
        }
        pooled.rect->GetGameObject().SetActive(true);
        Bind(pooled, k);
        ++k;
    }
}

void ItemRecyclingScroll::Initialize(const DataListPtr& dataList) {
    if (!m_settings.itemPrototype) {
        throw Platform::ArgumentException("the recycling scroll has no item prototype");
    }
    // The distance from one item's start to the next: a size of 90 with a spacing of 10 makes a
    // step of 100.
    const Vector2 step = m_settings.itemPrototype->Size() + m_settings.spacing;
    CheckLayout(step);
    m_rectTransform = m_settings.scrollRect->Content();
    m_itemScale = step;
    m_itemCount = InstantiateCount();
    DestroyPool();

    auto& scroll = *m_settings.scrollRect;
    scroll.SetHorizontal(!IsVertical());
    scroll.SetVertical(IsVertical());
    scroll.SetContent(m_rectTransform);
    ResetToStart(dataList);

    m_settings.itemPrototype->GetGameObject().SetActive(false);
    GameObject* content = &m_rectTransform->GetGameObject();
    for (std::int32_t k = 0; k < m_itemCount; ++k) {
        GameObject* copy = Platform::Engine::Templates::Instantiate(m_settings.itemTemplate, content, false);
        RectTransform* rect = &copy->UseRectTransform();
        rect->SetPivot(TOP_LEFT);
        rect->SetAnchors(TOP_LEFT, TOP_LEFT);
        // The number is the copy's place in the new pool and does not follow the entries it shows
        // later.
        copy->SetName(std::to_string(k));
        AddToPool(rect, k, dataList);
    }
    // Each step includes a gap, but none follows the last line, so one spacing comes off: 4 lines
    // of step 100 with spacing 10 and padding 5 at both ends give 400 - 10 + 10 = 400.
    m_rectTransform->SetSizeDelta({m_itemScale.x * static_cast<float>(m_horizontalMax) -
                                       m_settings.spacing.x + m_settings.padding.left +
                                       m_settings.padding.right,
                                   m_itemScale.y * static_cast<float>(m_verticalMax) - m_settings.spacing.y +
                                       m_settings.padding.top + m_settings.padding.bottom});
}

void ItemRecyclingScroll::Initialize(const DataListPtr& dataList,
                                     const std::vector<RectTransform*>& objList) {
    if (objList.empty()) {
        return;
    }
    // The first object's size sets the step for all of them.
    const Vector2 step = objList.front()->Size() + m_settings.spacing;
    CheckLayout(step);
    m_rectTransform = m_settings.scrollRect->Content();
    m_itemScale = step;
    // Should be a multiple of lineCount, because shifts move whole lines: with 3 per line and 6
    // objects, entry 6 takes over the object of entry 0 in the same column.
    m_itemCount = static_cast<std::int32_t>(objList.size());
    if (!m_itemList.empty()) {
        // The caller's objects may already sit under the content: they are the new pool, not refuse.
        DestroyChildren(m_rectTransform->GetGameObject(), objList);
        m_itemList.clear();
    }

    auto& scroll = *m_settings.scrollRect;
    scroll.SetHorizontal(!IsVertical());
    scroll.SetVertical(IsVertical());
    scroll.SetContent(m_rectTransform);
    ResetToStart(dataList);

    GameObject* content = &m_rectTransform->GetGameObject();
    for (std::int32_t k = 0; k < m_itemCount; ++k) {
        RectTransform* rect = objList[static_cast<std::size_t>(k)];
        rect->SetPivot(TOP_LEFT);
        rect->SetAnchors(TOP_LEFT, TOP_LEFT);
        if (rect->GetGameObject().Parent() != content) {
            rect->GetGameObject().SetParent(content, false);
        }
        AddToPool(rect, k, dataList);
    }
    m_rectTransform->SetSizeDelta({m_itemScale.x * static_cast<float>(m_horizontalMax) -
                                       m_settings.spacing.x + m_settings.padding.left +
                                       m_settings.padding.right,
                                   m_itemScale.y * static_cast<float>(m_verticalMax) - m_settings.spacing.y +
                                       m_settings.padding.top + m_settings.padding.bottom});
}

// Reuses the pooled objects whatever the new length: Bind hides those beyond the end, and a longer
// list given later brings them back.
void ItemRecyclingScroll::SetDataList(const DataListPtr& dataList) {
    if (!m_rectTransform) {
        throw Platform::InvalidOperationException("SetDataList needs a pool made by Initialize");
    }
    ResetToStart(dataList);
    LayOutPool(dataList);
    m_rectTransform->SetSizeDelta({m_itemScale.x * static_cast<float>(m_horizontalMax) -
                                       m_settings.spacing.x + m_settings.padding.left +
                                       m_settings.padding.right,
                                   m_itemScale.y * static_cast<float>(m_verticalMax) - m_settings.spacing.y +
                                       m_settings.padding.top + m_settings.padding.bottom});
}

// Moves only the content; the next Update shifts the pool by as many lines as the jump needs. An
// index past the list ends up at the content's end, a negative one at its start.
void ItemRecyclingScroll::SetFocus(std::int32_t index) {
    if (!m_rectTransform) {
        throw Platform::InvalidOperationException("SetFocus needs a list made by Initialize");
    }
    const auto line = static_cast<float>(index / m_settings.lineCount);
    const Vector2 contentSize = m_rectTransform->Size();
    const Vector2 viewSize = m_settings.scrollRect->Viewport()->Size();
    const Vector2 position = m_rectTransform->AnchoredPosition();
    // Never past the content's start: a list shorter than its view has nothing to scroll, and its
    // end lies above the view's end.
    const auto within = [](float target, float content, float view) {
        return std::max(0.0F, std::min(target, content - view));
    };
    if (IsVertical()) {
        const float target = within(m_itemScale.y * line + m_settings.padding.top, contentSize.y, viewSize.y);
        m_rectTransform->SetAnchoredPosition({position.x, target});
    } else {
        const float target =
            within(m_itemScale.x * line - m_settings.padding.left, contentSize.x, viewSize.x);
        m_rectTransform->SetAnchoredPosition({-target, position.y});
    }
}

// The content stays set, so SetDataList still passes its check afterwards but has no items to bind
// until Initialize builds a new pool.
void ItemRecyclingScroll::Clear() {
    if (m_itemList.empty()) {
        return;
    }
    DestroyChildren(m_rectTransform->GetGameObject());
    m_itemList.clear();
}

// Hidden items keep their position and their place in m_itemList, so the rotation stays regular
// for a short list or a part-filled last line. With 10 entries at 3 per line, indices 10 and 11
// are hidden.
void ItemRecyclingScroll::Bind(const PooledItem& pooled, std::int32_t index) const {
    GameObject& object = pooled.rect->GetGameObject();
    if (index < 0 || index >= m_dataCount) {
        object.SetActive(false);
        return;
    }
    object.SetActive(true);
    if (pooled.item) {
        pooled.item->UpdateItem(index);
    }
}

void ItemRecyclingScroll::Update() {
    if (m_itemList.empty()) {
        return;
    }
    const float position = AnchoredPosition();
    const float step = IsVertical() ? m_itemScale.y : m_itemScale.x;
    const std::int32_t poolLines = m_itemCount / m_settings.lineCount;
    // Forward only two whole lines past the last shift, back as soon as the view returns past
    // it, so that a line at the boundary does not flip back and forth.
    while (position - m_diffPreFramePosition < -2 * step) {
        // With step 100, a position of -201 is below -200, so one line shifts and the mark becomes
        // -100. The next shift forward waits for a position below -300, and the shift back for one
        // above -100. Looping catches up after a jump of many lines.
        m_diffPreFramePosition -= step;
        ShiftForward(poolLines);
    }
    // The entry test ends the loop when the content is dragged past its start, where the position
    // is above 0 but no earlier entry exists.
    while (position - m_diffPreFramePosition > 0 && m_currentItemNo > 0) {
        m_diffPreFramePosition += step;
        ShiftBackward();
    }
}

void ItemRecyclingScroll::ShiftForward(std::int32_t poolLines) {
    const std::int32_t lineCount = m_settings.lineCount;
    const PaddingData& padding = m_settings.padding;
    for (std::int32_t i = 0; i < lineCount; ++i) {
        // Splicing relinks the node, so nothing is copied or allocated.
        m_itemList.splice(m_itemList.end(), m_itemList, m_itemList.begin());
        const PooledItem& pooled = m_itemList.back();
        const std::int32_t n = m_currentItemNo;
        const std::int32_t line = n / lineCount + poolLines;
        const std::int32_t slot = n % lineCount;
        float x = 0;
        float y = 0;  // downwards from the content's top
        if (IsVertical()) {
            x = static_cast<float>(slot) * m_itemScale.x + padding.left;
            y = static_cast<float>(line) * m_itemScale.y + padding.top;
        } else {
            x = static_cast<float>(line) * m_itemScale.x + padding.left;
            y = static_cast<float>(slot) * m_itemScale.y + padding.top;
        }
        // A reference, so that the correction below reaches the x or y used for the position.
        float& across = IsVertical() ? x : y;
        if (across < 0) {
            Platform::Log::Error(Platform::Text::Format::Composite(
                IsVertical() ? "異常値X {0}:{1}[{2},{3}][{4}:{5}]" : "異常値Y {0}:{1}[{2},{3}][{4}:{5}]", n,
                lineCount, x, -y, line, slot));
            across = std::abs(across);
        }
        pooled.rect->SetAnchoredPosition({x, -y});
        Bind(pooled, n + m_itemCount);
        m_currentItemNo = n + 1;
    }
}

// The reverse of ShiftForward, from the highest slot down: with 3 per line and m_currentItemNo 3,
// the last three items move to the front one by one for entries 2, 1 and 0.
void ItemRecyclingScroll::ShiftBackward() {
    const std::int32_t lineCount = m_settings.lineCount;
    for (std::int32_t i = 0; i < lineCount && m_currentItemNo > 0; ++i) {
        // Decremented first, because n is the entry about to enter at the front, not the one there
        // now.
        const std::int32_t n = --m_currentItemNo;
        m_itemList.splice(m_itemList.begin(), m_itemList, std::prev(m_itemList.end()));
        const PooledItem& pooled = m_itemList.front();
        const std::int32_t line = n / lineCount;
        const std::int32_t slot = n % lineCount;
        const float along = static_cast<float>(line) * (IsVertical() ? m_itemScale.y : m_itemScale.x);
        const float across = static_cast<float>(slot) * (IsVertical() ? m_itemScale.x : m_itemScale.y);
        if (IsVertical()) {
            pooled.rect->SetAnchoredPosition(
                {across + m_settings.padding.left, -(along + m_settings.padding.top)});
        } else {
            pooled.rect->SetAnchoredPosition(
                {along + m_settings.padding.left, -(across + m_settings.padding.top)});
        }
        Bind(pooled, n);
    }
}

}  // namespace VRDA::UI::Component::Scroll
