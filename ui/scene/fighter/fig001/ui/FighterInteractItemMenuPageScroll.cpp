/*
 * Lays present items out on pages that scroll sideways, and lets an item be dragged out of the
 * list. SetItem builds pages and items and has to run before SetPager, which makes one mark per
 * page. Arrows and removals turn pages through ChangePage, while a released drag snaps to the
 * nearest page in OnEndDrag; both keep m_nowPageIndex, the arrows and the marks in step. Pages,
 * marks and m_itemPage have to shrink together whenever a page goes. A drag in the crossing
 * direction creates a copy that follows the touch until release, when the drag callback receives
 * its item id.
 */
#include "ui/scene/fighter/fig001/ui/FighterInteractItemMenuPageScroll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Screen.h"
#include "ui/scene/fighter/fig001/ui/FighterPresentItem.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

void SetActive(Platform::UI::Button* button, bool active) {
    if (button)
        button->GetGameObject().SetActive(active);
}

void Discard(GameObject* object) {
    if (!object)
        return;
    // Destroyed at the end of the frame: out of sight and out of the page's order at once.
    object->SetActive(false);
    object->SetParent(nullptr);
    Platform::Engine::Destroy(object);
}

void ShowMark(GameObject* mark, bool on) {
    if (GameObject* pageOn = mark->FindChild("PageOn"))
        pageOn->SetActive(on);
    if (GameObject* pageOff = mark->FindChild("PageOff"))
        pageOff->SetActive(!on);
}

}  // namespace

void FighterInteractItemMenuPageScroll::Awake() {
    // The distance between the left edges of neighbouring pages, so the spacing counts as well as
    // the cell.
    if (m_parts.contentGrid)
        m_pageWidth = m_parts.contentGrid->CellSize().x + m_parts.contentGrid->Spacing().x;
}

int FighterInteractItemMenuPageScroll::SnapPage(float contentX, float pageWidth, int pageCount) {
    // Without a grid the width stays 0, and the division below would give no usable page.
    if (pageWidth == 0)
        return 0;
    // The result is 0 or negative, as the content moves left for later pages. With a width of 600,
    // -840 gives -1.4 and page -1; halves go to the even page, so -900 (-1.5) and -1500 (-2.5)
    // both give -2.
    const int page = static_cast<int>(Platform::Text::Format::RoundHalfToEven(contentX / pageWidth));
    // A release past either end would ask for a page that has no mark.
    return std::clamp(page, -(std::max(pageCount, 1) - 1), 0);
}

Vector2 FighterInteractItemMenuPageScroll::ContentPosition() const {
    return Content() ? Content()->AnchoredPosition() : Vector2{};
}

GameObject* FighterInteractItemMenuPageScroll::AddPage() {
    // Without a content object the page hangs under the scroll object itself.
    GameObject* parent = Content() ? &Content()->GetGameObject() : &GetGameObject();
    GameObject* page = Platform::Engine::Templates::Instantiate(m_parts.pageTemplate, parent);
    page->GetTransform().SetLocalScale(Vector3::One());
    page->GetTransform().SetLocalEulerAngles(Vector3::Zero());
    m_itemPageList.push_back(page);
    return page;
}

void FighterInteractItemMenuPageScroll::SetItem(const ItemDataList& itemList, bool isPortrait,
                                                std::string itemTemplate,
                                                Platform::UI::Button* leftArrowButton,
                                                Platform::UI::Button* rightArrowButton) {
    m_nowPageIndex = 0;
    m_isItemDrag = false;
    m_itemTemplate = std::move(itemTemplate);
    m_isPortrait = isPortrait;
    const int perPage = PerPage(isPortrait);
    const int count = static_cast<int>(itemList.size());
    // Rounds up: with 6 per page, 12 items give 11 / 6 + 1 = 2 pages and 13 give 12 / 6 + 1 = 3.
    // An empty list still has one page.
    m_itemPage = count == 0 ? 1 : (count - 1) / perPage + 1;
    m_itemPageList.clear();
    // The content's first child is taken over as page 0, and AddPage makes just the pages still
    // lacking.
    if (Content() && Content()->GetGameObject().ChildCount() > 0)
        m_itemPageList.push_back(Content()->GetGameObject().GetChild(0));
    while (static_cast<int>(m_itemPageList.size()) < m_itemPage)
        AddPage();
    m_itemDictionary.Clear();
    int k = 0;
    for (const auto& item : itemList) {
        // A repeated id is skipped without raising k, so the next item takes its slot.
        if (m_itemDictionary.ContainsKey(item->ID())) {
            Platform::Log::Warning("present menu: item " + std::to_string(item->ID()) + " listed twice");
            continue;
        }
        // k / perPage fills the pages in order: with 6 per page, items 0 to 5 go to page 0 and
        // item 6 starts page 1.
        GameObject* page = m_itemPageList[static_cast<std::size_t>(std::min(k / perPage, m_itemPage - 1))];
        GameObject* object = Platform::Engine::Templates::Instantiate(m_itemTemplate, page);
        object->GetTransform().SetLocalScale(Vector3::One());
        auto* present = object->GetComponent<FighterPresentItem>();
        present->Initialize(nullptr, item->ID(), item->Quantity(), true);
        m_itemDictionary.Add(item->ID(), present);
        ++k;
    }
    // Compared with the stored button before that is overwritten below: a second listener on the
    // same button would turn two pages per click.
    if (m_leftArrowButton != leftArrowButton && leftArrowButton)
        leftArrowButton->OnClick().AddListener([this] { OnClickLeftArrow(); });
    if (m_rightArrowButton != rightArrowButton && rightArrowButton)
        rightArrowButton->OnClick().AddListener([this] { OnClickRightArrow(); });
    m_leftArrowButton = leftArrowButton;
    m_rightArrowButton = rightArrowButton;
    // The list opens on page 0, so there is nothing to the left, and a right arrow only with a
    // second page.
    SetActive(m_leftArrowButton, false);
    SetActive(m_rightArrowButton, m_itemPage > 1);
}

void FighterInteractItemMenuPageScroll::SetPager(const std::string& pagerTemplate,
                                                 const std::string& pagerRubyTemplate, GameObject* parent) {
    // The old pager is discarded with its marks under it, so clearing m_pagerRubyList below leaves
    // none of them behind.
    if (m_pagerObject)
        Discard(m_pagerObject);
    m_pagerObject = Platform::Engine::Templates::Instantiate(pagerTemplate, parent);
    m_pagerObject->GetTransform().SetLocalScale(Vector3::One());
    m_pagerObject->GetTransform().SetLocalPosition(Vector3::Zero());
    m_pagerObject->GetTransform().SetLocalEulerAngles(Vector3::Zero());
    m_pagerRubyList.clear();
    for (int page = 0; page < m_itemPage; ++page) {
        GameObject* mark = Platform::Engine::Templates::Instantiate(pagerRubyTemplate, m_pagerObject);
        mark->GetTransform().SetLocalScale(Vector3::One());
        m_pagerRubyList.push_back(mark);
    }
    UpdatePager(m_nowPageIndex);
}

void FighterInteractItemMenuPageScroll::UpdatePager(int page) {
    for (std::size_t i = 0; i < m_pagerRubyList.size(); ++i)
        ShowMark(m_pagerRubyList[i], static_cast<int>(i) == page);
}

void FighterInteractItemMenuPageScroll::DeletePager(int targetPage) {
    // Also covers a page removed before SetPager has made any marks.
    if (targetPage < 0 || static_cast<std::size_t>(targetPage) >= m_pagerRubyList.size())
        return;
    Discard(m_pagerRubyList[static_cast<std::size_t>(targetPage)]);
    m_pagerRubyList.erase(m_pagerRubyList.begin() + targetPage);
    // A single remaining mark hides the whole pager, as there is no other page to point to.
    if (m_pagerObject)
        m_pagerObject->SetActive(m_pagerRubyList.size() != 1);
}

void FighterInteractItemMenuPageScroll::ShowArrows(int page) {
    SetActive(m_leftArrowButton, page != 0);
    SetActive(m_rightArrowButton, page != m_itemPage - 1);
}

void FighterInteractItemMenuPageScroll::ChangePage(int pageNum, bool isImmediate) {
    StopMovement();
    // MoveScrollView starts from m_position, so it has to be refreshed before the slide.
    m_position = ContentPosition();
    // Later pages lie at negative x: page 2 with a width of 600 puts the content at -1200. The
    // height is kept.
    const Vector2 target{-(m_pageWidth * static_cast<float>(pageNum)), m_position.y};
    if (isImmediate) {
        if (Content())
            SetContentAnchoredPosition(target);
    } else {
        MoveScrollView(target);
    }
    ShowArrows(pageNum);
    // Set without waiting for the slide, so another arrow click during it counts from the page
    // being moved to.
    m_nowPageIndex = pageNum;
    UpdatePager(pageNum);
}

void FighterInteractItemMenuPageScroll::OnClickLeftArrow() {
    if (m_nowPageIndex > 0)
        ChangePage(m_nowPageIndex - 1, false);
}

void FighterInteractItemMenuPageScroll::OnClickRightArrow() {
    if (m_nowPageIndex < m_itemPage - 1)
        ChangePage(m_nowPageIndex + 1, false);
}

Platform::Engine::OwnedTask<void> FighterInteractItemMenuPageScroll::MoveScrollView(Vector2 targetPosition) {
    // The start is fixed once and each step is worked out from it, so rounding does not build up
    // over the frames.
    const float startX = m_position.x;
    float elapsed = 0;
    while (elapsed < AUTO_SCROLL_TIME) {
        elapsed += Platform::Engine::Time::DeltaTime();
        // The last frame usually overshoots the time; the clamp to 1 ends the slide at the target
        // and not beyond it.
        const float t = std::clamp(elapsed / AUTO_SCROLL_TIME, 0.0f, 1.0f);
        // Only x is driven; y is read anew each frame and written back unchanged.
        if (Content())
            SetContentAnchoredPosition({startX + (targetPosition.x - startX) * t, ContentPosition().y});
        auto frame = Platform::Engine::NextFrame(Platform::Engine::LoopTiming::LateUpdate);
        co_await frame;
    }
}

void FighterInteractItemMenuPageScroll::Relayout(int perPage) {
    int k = 0;
    for (auto& [id, item] : m_itemDictionary) {
        // Items are numbered in dictionary order: with 6 per page, k = 7 goes to page 1, slot 1.
        // The cap keeps an overflowing item on the last page.
        const auto page =
            static_cast<std::size_t>(std::min(k / perPage, static_cast<int>(m_itemPageList.size()) - 1));
        item->GetGameObject().SetParent(m_itemPageList[page], false);
        item->GetGameObject().SetSiblingIndex(k % perPage);
        ++k;
    }
}

void FighterInteractItemMenuPageScroll::RemovePage(int page) {
    // Page and mark share an index and go together. m_itemPage is left alone, so the caller has to
    // adjust it.
    Discard(m_itemPageList[static_cast<std::size_t>(page)]);
    m_itemPageList.erase(m_itemPageList.begin() + page);
    DeletePager(page);
}

void FighterInteractItemMenuPageScroll::UpdataItemMenu(std::int32_t itemId, bool isPortrait) {
    FighterPresentItem** found = m_itemDictionary.Find(itemId);
    if (!found)
        return;
    FighterPresentItem* item = *found;
    item->SetQuantity(-1);
    // While at least one is left, the item keeps its slot and the layout stays.
    if (item->GetQuantity() >= 1)
        return;
    // The position has to be found before the item leaves the dictionary, as it tells which page
    // is affected.
    const std::vector<std::int32_t> order = m_itemDictionary.Keys();
    const int p = static_cast<int>(std::find(order.begin(), order.end(), itemId) - order.begin());
    const int n = PerPage(isPortrait);
    const int g = p / n;
    const int count = static_cast<int>(order.size());
    // The item is the last one and alone on its page. With 6 per page, p = 12 of 13 items gives g
    // = 2: page 2 goes, three pages become two and page 1 is shown.
    if (p % n == 0 && p + 1 == count) {
        // Page 0 stays even when it is empty, so the list keeps at least one page.
        if (g != 0)
            RemovePage(g);
        Discard(&item->GetGameObject());
        m_itemDictionary.Remove(itemId);
        // Lowered before ChangePage, because ShowArrows compares the page with m_itemPage - 1.
        if (m_itemPage >= 2)
            --m_itemPage;
        ChangePage(g == 0 ? 0 : g - 1, true);
        return;
    }
    Discard(&item->GetGameObject());
    m_itemDictionary.Remove(itemId);
    // The items behind the gap each move up one slot, across page borders too.
    Relayout(n);
    const int left = count - 1;
    // Tells whether the last page ran empty: with 6 per page and three pages, 13 items less one
    // leave 12, which need 11 / 6 + 1 = 2, so page 2 goes.
    if (m_itemPage > 1 && (left - 1) / n + 1 < m_itemPage) {
        RemovePage(m_itemPage - 1);
        --m_itemPage;
        // The shown page may be the one just removed, hence the cap to the new last page.
        ChangePage(std::min(g, m_itemPage - 1), true);
    }
}

void FighterInteractItemMenuPageScroll::ResetItem(const ItemDictionary& itemDictionary) {
    // Cleared before the source is read, so the caller must not pass this object's own dictionary.
    m_itemDictionary.Clear();
    const int n = PerPage(m_isPortrait);
    auto source = itemDictionary.begin();
    int placed = 0;
    std::vector<bool> pageKept(m_itemPageList.size(), false);
    for (std::size_t page = 0; page < m_itemPageList.size(); ++page) {
        // Slots are gathered first, because Discard takes children off the page and would shift
        // the indices during the walk.
        std::vector<FighterPresentItem*> slots;
        for (std::size_t c = 0; c < m_itemPageList[page]->ChildCount(); ++c) {
            if (auto* slot = m_itemPageList[page]->GetChild(c)->GetComponent<FighterPresentItem>())
                slots.push_back(slot);
        }
        for (FighterPresentItem* slot : slots) {
            // Existing slots are refilled in page order; those left over once the source runs out
            // are discarded.
            if (source != itemDictionary.end()) {
                FighterPresentItem* from = source->second;
                slot->Initialize(from->GetImage(), from->GetItemId(), from->GetQuantity(), true);
                m_itemDictionary.Add(from->GetItemId(), slot);
                pageKept[page] = true;
                ++placed;
                ++source;
            } else {
                Discard(&slot->GetGameObject());
            }
        }
    }
    m_itemPage = placed == 0 ? 1 : (placed - 1) / n + 1;
    // Runs from the back, so each erase leaves the lower indices, and with them pageKept, valid.
    // Page 0 is not visited and stays even when empty.
    for (int page = static_cast<int>(m_itemPageList.size()) - 1; page > 0; --page) {
        if (!pageKept[static_cast<std::size_t>(page)])
            RemovePage(page);
    }
    // The page on view may have been removed; the list then returns to the first one.
    if (m_nowPageIndex >= static_cast<int>(m_itemPageList.size()))
        m_nowPageIndex = 0;
    ChangePage(m_nowPageIndex, true);
}

void FighterInteractItemMenuPageScroll::DateClear() {
    m_itemDictionary.Clear();
    if (!m_itemPageList.empty()) {
        // The first page object is emptied but kept, so that SetItem can find it again as the
        // content's first child.
        GameObject* first = m_itemPageList.front();
        // Ends because Discard detaches each child at once, although its destruction comes later.
        while (first->ChildCount() > 0)
            Discard(first->GetChild(first->ChildCount() - 1));
        for (std::size_t page = 1; page < m_itemPageList.size(); ++page)
            Discard(m_itemPageList[page]);
    }
    m_itemPageList.clear();
    m_itemPage = 1;
}

void FighterInteractItemMenuPageScroll::OnBeginDrag(Platform::Engine::PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    // Null when the press began off an item; OnDrag then only scrolls.
    m_pressedItem =
        eventData.pointerPress ? eventData.pointerPress->GetComponent<FighterPresentItem>() : nullptr;
    m_prevPosition = eventData.position;
}

void FighterInteractItemMenuPageScroll::OnDrag(Platform::Engine::PointerEventData& eventData) {
    ScrollRect::OnDrag(eventData);
    if (m_pressedItem) {
        const Vector2 movement = eventData.position - m_prevPosition;
        // The direction that pulls an item out: left in portrait, up otherwise.
        const Vector3 cross = m_isPortrait ? Vector3{-1, 0, 0} : Vector3{0, 1, 0};
        const Vector3 moved = Vector3{movement.x, movement.y, 0}.Normalized();
        // Both vectors have length 1, so the dot product is the cosine of the angle between them.
        // A movement of (3, 4) becomes (0.6, 0.8) and gives 0.8 for up but -0.6 for left.
        if (Vector3::Dot(cross, moved) > CROSS_DRAG_THRESHOLD) {
            if (!m_dragItemObject) {
                // Made once per drag and placed under the scroll object instead of a page, so it
                // is not counted among a page's slots.
                GameObject* copy = Platform::Engine::Templates::Instantiate(m_itemTemplate, &GetGameObject());
                copy->GetTransform().SetLocalScale(Vector3::One());
                m_dragItemObject = copy->GetComponent<FighterPresentItem>();
                m_dragItemObject->Initialize(nullptr, m_pressedItem->GetItemId(),
                                             m_pressedItem->GetQuantity(), false);
                copy->GetTransform().SetPosition(GetTouchPosition());
            }
            // From the next Update on this stops horizontal scrolling while the item is carried.
            m_isItemDrag = true;
        }
    }
    m_prevPosition = eventData.position;
    m_position = ContentPosition();
}

void FighterInteractItemMenuPageScroll::OnEndDrag(Platform::Engine::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    StopMovement();
    // Example with a width of 600 and three pages: x = -1300 gives -2.17, so page -2, a target of
    // -1200 and index 2.
    const int page = SnapPage(ContentPosition().x, m_pageWidth, m_itemPage);
    m_position = ContentPosition();
    MoveScrollView({m_pageWidth * static_cast<float>(page), m_position.y});
    m_nowPageIndex = std::abs(page);
    UpdatePager(m_nowPageIndex);
    ShowArrows(m_nowPageIndex);
    const bool dragged = m_dragItemObject != nullptr;
    // The id is read before the copy is discarded, as FinishDrag still needs it.
    const std::int32_t itemId = dragged ? m_dragItemObject->GetItemId() : 0;
    if (dragged) {
        Discard(&m_dragItemObject->GetGameObject());
        m_dragItemObject = nullptr;
    }
    m_pressedItem = nullptr;
    FinishDrag(itemId, dragged);
}

Platform::Engine::OwnedTask<void> FighterInteractItemMenuPageScroll::FinishDrag(std::int32_t itemId,
                                                                                bool dragged) {
    // The flag falls only after the callback has finished, so horizontal scrolling stays off while
    // the drop is handled. The local copy outlives a new registration in the meantime.
    if (dragged && m_DragEndCallBack) {
        const DragEndCallback callback = m_DragEndCallBack;
        Platform::Task<void> handing = callback(itemId);
        co_await handing;
    }
    m_isItemDrag = false;
}

void FighterInteractItemMenuPageScroll::Update() {
    SetHorizontal(!m_isItemDrag);
    if (m_dragItemObject)
        m_dragItemObject->GetTransform().SetPosition(GetTouchPosition());
}

Vector3 FighterInteractItemMenuPageScroll::GetTouchPosition() {
    // Without a touch there is no position to read, and the origin is returned.
    if (Platform::Engine::PointerInput::TouchCount() == 0)
        return Vector3::Zero();
    const Vector2 reference = Platform::Engine::PointerInput::GetTouch(0).position;
    Platform::UI::Camera* camera = Platform::UI::Camera::Main();
    if (!camera)
        return {reference.x, reference.y, 0};
    const Vector2 pixels = Platform::UI::Screen::ReferenceToScreen(reference);
    Vector3 world = camera->ScreenToWorldPoint({pixels.x, pixels.y, 0});
    // The depth from the camera conversion is dropped, so the carried copy stays in the plane z =
    // 0.
    world.z = 0;
    return world;
}

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
