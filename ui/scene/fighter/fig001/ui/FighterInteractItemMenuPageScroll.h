#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/item/ItemData.h"
#include "platform/async/Task.h"
#include "platform/core/OrderedMap.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "platform/ui/ScrollRect.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class GridLayoutGroup;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

class FighterPresentItem;

// The present menu's horizontally paged list: VERICAL_ITEM_AREA_NUM items a page in portrait,
// SIDE_ITEM_AREA_NUM in landscape, packed in menu order. Dragging along the list turns the pages and
// snaps to the nearest one on release; dragging an item across the list pulls out a copy that follows
// the finger, and letting it go hands its id to the drag-end callback.
class FighterInteractItemMenuPageScroll final : public Platform::UI::ScrollRect {
public:
    using ItemDataList = Infrastructure::Data::List<Infrastructure::Data::Item::ItemData>;
    using ItemDictionary = Platform::OrderedMap<std::int32_t, FighterPresentItem*>;
    using DragEndCallback = std::function<Platform::Task<void>(std::int32_t itemId)>;

    static constexpr int VERICAL_ITEM_AREA_NUM = 4;
    static constexpr int SIDE_ITEM_AREA_NUM = 8;
    static constexpr float AUTO_SCROLL_TIME = 0.5f;
    // The cosine of the angle within which a drag counts as across the list (about 41 degrees).
    static constexpr float CROSS_DRAG_THRESHOLD = 0.75f;

    struct Parts {
        // The content's grid: its cells are the pages.
        Platform::UI::GridLayoutGroup* contentGrid = nullptr;
        // Builds each page after the first (the content's first child).
        std::string pageTemplate{};
    };

    explicit FighterInteractItemMenuPageScroll(Parts parts) : m_parts(std::move(parts)) {}

    void SetItem(const ItemDataList& itemList, bool isPortrait, std::string itemTemplate,
                 Platform::UI::Button* leftArrowButton, Platform::UI::Button* rightArrowButton);
    void SetPager(const std::string& pagerTemplate, const std::string& pagerRubyTemplate,
                  Platform::Engine::GameObject* parent);
    void UpdataItemMenu(std::int32_t itemId, bool isPortrait);
    void ResetItem(const ItemDictionary& itemDictionary);
    void DateClear();
    void ChangePage(int pageNum, bool isImmediate);
    void OnClickLeftArrow();
    void OnClickRightArrow();
    void UpdatePager(int page);
    void DeletePager(int targetPage);
    Platform::Engine::OwnedTask<void> MoveScrollView(Platform::Engine::Vector2 targetPosition);

    void RegisterDragEndCallBack(DragEndCallback callback) { m_DragEndCallBack = std::move(callback); }
    const ItemDictionary& GetItemDictionary() const noexcept { return m_itemDictionary; }

    void OnBeginDrag(Platform::Engine::PointerEventData& eventData) override;
    void OnDrag(Platform::Engine::PointerEventData& eventData) override;
    void OnEndDrag(Platform::Engine::PointerEventData& eventData) override;
    // The first touch in the main camera's world; the origin when nothing touches the screen.
    static Platform::Engine::Vector3 GetTouchPosition();

    // The page a released list snaps to: the content's x over the page width rounded half to even,
    // kept on a page that exists (0 or below, one per page); 0 for a page width of 0.
    static int SnapPage(float contentX, float pageWidth, int pageCount);

    float PageWidth() const noexcept { return m_pageWidth; }
    int NowPageIndex() const noexcept { return m_nowPageIndex; }
    int ItemPage() const noexcept { return m_itemPage; }
    const std::vector<Platform::Engine::GameObject*>& ItemPageList() const noexcept { return m_itemPageList; }
    const std::vector<Platform::Engine::GameObject*>& PagerRubyList() const noexcept {
        return m_pagerRubyList;
    }
    Platform::Engine::GameObject* PagerObject() const noexcept { return m_pagerObject; }
    FighterPresentItem* DragItemObject() const noexcept { return m_dragItemObject; }
    bool IsItemDrag() const noexcept { return m_isItemDrag; }

protected:
    void Awake() override;
    void Update() override;

private:
    int PerPage(bool isPortrait) const noexcept {
        return isPortrait ? VERICAL_ITEM_AREA_NUM : SIDE_ITEM_AREA_NUM;
    }
    Platform::Engine::GameObject* AddPage();
    void RemovePage(int page);
    // Puts every item on its page in menu order.
    void Relayout(int perPage);
    void ShowArrows(int page);
    Platform::Engine::Vector2 ContentPosition() const;
    Platform::Engine::OwnedTask<void> FinishDrag(std::int32_t itemId, bool dragged);

    Parts m_parts;
    std::string m_itemTemplate;
    float m_pageWidth = 0;
    int m_nowPageIndex = 0;
    Platform::Engine::Vector2 m_position{};
    Platform::Engine::Vector2 m_prevPosition{};
    FighterPresentItem* m_pressedItem = nullptr;
    int m_itemPage = 1;
    ItemDictionary m_itemDictionary;
    std::vector<Platform::Engine::GameObject*> m_itemPageList;
    FighterPresentItem* m_dragItemObject = nullptr;
    Platform::UI::Button* m_leftArrowButton = nullptr;
    Platform::UI::Button* m_rightArrowButton = nullptr;
    bool m_isItemDrag = false;
    bool m_isPortrait = false;
    DragEndCallback m_DragEndCallBack;
    Platform::Engine::GameObject* m_pagerObject = nullptr;
    std::vector<Platform::Engine::GameObject*> m_pagerRubyList;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
