#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "ui/common/component/scroll/RecyclableDataList.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::UI {
class ScrollRect;
}

namespace VRDA::UI::Component::Scroll {

class IRecyclableScrollItem;

// A list or grid of any length drawn with a small fixed pool of items: the line that leaves the
// view at one end moves to the other end and is bound to the next entry. Nothing is created or
// destroyed while scrolling.
class ItemRecyclingScroll : public Platform::Engine::Component {
public:
    struct PaddingData {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };
    enum class Direction { Vertical = 0, Horizontal = 1 };

    // What the scene sets.
    struct Settings {
        Platform::UI::ScrollRect* scrollRect = nullptr;
        PaddingData padding{};
        Platform::Engine::Vector2 spacing{};
        // The item as laid out in the scene (hidden once the pool is built) and the registered
        // template its pooled copies are built from.
        Platform::Engine::RectTransform* itemPrototype = nullptr;
        std::string itemTemplate{};
        std::int32_t instantateItemInOneLine = 6;
        std::int32_t lineCount = 1;
        Direction direction = Direction::Vertical;
    };

    explicit ItemRecyclingScroll(Settings settings);

    // Builds the pool from the template and binds it to the list. Throws ArgumentException for a
    // line count below 1 or a step of 0 or less along the scroll direction.
    void Initialize(const DataListPtr& dataList);
    // The same with item objects the caller made; nothing happens when objList is empty.
    void Initialize(const DataListPtr& dataList,
                    const std::vector<Platform::Engine::RectTransform*>& objList);
    // Binds the pool to a new list and returns to the start. Throws InvalidOperationException
    // before Initialize.
    void SetDataList(const DataListPtr& dataList);
    // Scrolls the line of the entry to the start of the view, no further than the content's end.
    void SetFocus(std::int32_t index);
    void Clear();

    const PaddingData& Padding() const noexcept { return m_settings.padding; }
    Platform::Engine::Vector2 Spacing() const noexcept { return m_settings.spacing; }
    std::int32_t LineCount() const noexcept { return m_settings.lineCount; }
    std::int32_t InstantiateCount() const noexcept {
        return m_settings.instantateItemInOneLine * m_settings.lineCount;
    }
    bool IsVertical() const noexcept { return m_settings.direction == Direction::Vertical; }
    // Falls as the view moves towards later entries, in either direction.
    float AnchoredPosition() const;
    // The entry bound to the first pooled item.
    std::int32_t CurrentItemNo() const noexcept { return m_currentItemNo; }
    // The pooled items in display order.
    std::vector<Platform::Engine::RectTransform*> PooledItems() const;

protected:
    void Update() override;

private:
    struct PooledItem {
        Platform::Engine::RectTransform* rect = nullptr;
        IRecyclableScrollItem* item = nullptr;
    };

    void CheckLayout(Platform::Engine::Vector2 step) const;
    void DestroyPool();
    void ResetToStart(const DataListPtr& dataList);
    void LayOutPool(const DataListPtr& dataList);
    void AddToPool(Platform::Engine::RectTransform* rect, std::int32_t k, const DataListPtr& dataList);
    Platform::Engine::Vector2 SlotPosition(std::int32_t k) const;
    void Bind(const PooledItem& pooled, std::int32_t index) const;
    void ShiftForward(std::int32_t poolLines);
    void ShiftBackward();

    Settings m_settings;
    // Kept alive for the items, which hold on to it only as they like.
    DataListPtr m_dataList;
    std::list<PooledItem> m_itemList;
    std::int32_t m_itemCount = 0;
    float m_diffPreFramePosition = 0;
    std::int32_t m_currentItemNo = 0;
    std::int32_t m_dataCount = 0;
    Platform::Engine::RectTransform* m_rectTransform = nullptr;
    Platform::Engine::Vector2 m_itemScale{-1, -1};
    std::int32_t m_horizontalMax = 1;
    std::int32_t m_verticalMax = 1;
};

}  // namespace VRDA::UI::Component::Scroll
