#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class ScrollRect;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

// One row of the receipt list: the item's name and "×" with its quantity.
class RecieveElement final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Text* itemNameText = nullptr;
        Platform::UI::Text* itemQuantityText = nullptr;
    };
    explicit RecieveElement(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(const std::pair<std::string, std::int32_t>& item);

private:
    Parts m_parts;
};

// The list of what was just received, after missions' rewards and presents; the caller sets its
// title, message and button.
class RecieveDialog final : public Common::Dialog::SingleButtonDialog {
public:
    using Item = std::pair<std::string, std::int32_t>;
    // More entries than this scroll.
    static constexpr std::size_t SCROLL_FROM = 4;

    struct Parts {
        VRDA::UI::Component::Scroll::ItemRecyclingScroll* scroll = nullptr;
        Platform::UI::ScrollRect* scrollRect = nullptr;
        // The registered template of a row and where its copies go.
        std::string item{};
        Platform::Engine::GameObject* rowParent = nullptr;
    };

    void SetRecieveParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& RecieveParts() const noexcept { return m_parts; }

    void Init();
    void SetRecieveItem(std::vector<Item> itemList);
    const std::vector<Item>& ItemList() const noexcept { return m_itemList; }

private:
    Parts m_parts;
    std::vector<Item> m_itemList;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
