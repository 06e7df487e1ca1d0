#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common {

namespace Item {
class ItemIcon;
}

// One item row: icon, name, description, count and a use button.
class ItemGroup : public Platform::Engine::Component {
public:
    using ClickCallback = std::function<Platform::Task<void>()>;
    // The row of no item (the crystal row).
    static constexpr std::int32_t NO_ITEM_ID = -1;

    // What the template sets; the template binds the use button to OnClickUseButton.
    struct Parts {
        Platform::UI::Text* name = nullptr;
        Platform::UI::Text* description = nullptr;
        Platform::Engine::GameObject* countObject = nullptr;
        Platform::UI::Text* count = nullptr;
        Platform::UI::Image* image = nullptr;
        Platform::UI::Button* button = nullptr;
        Platform::UI::Image* buttonImage = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> buttonActive{};
        std::shared_ptr<Platform::Assets::Sprite> buttonDeActive{};
        Item::ItemIcon* itemIcon = nullptr;
    };

    explicit ItemGroup(Parts parts) : m_parts(std::move(parts)) {}

    const Parts& GetParts() const noexcept { return m_parts; }
    // The tap sound of the use button; without one the loaded sound manager plays it.
    void SetClickSound(std::function<void()> sound) { m_clickSound = std::move(sound); }

    // Texts, no item id and a zero quantity, keeping the icon's picture.
    void Init(std::string name, std::string description);
    void SetItemIcon(std::shared_ptr<Platform::Assets::Sprite> picture, std::int32_t quantity,
                     Platform::Engine::Vector3 scale, bool isQuantity);
    void SetCount(std::int32_t count);
    void SetActiveCount(bool active);
    void SetItemid(std::int32_t itemId) noexcept { m_itemId = itemId; }
    std::int32_t GetItemId() const noexcept { return m_itemId; }
    void RegisterClickUseButtonCallback(ClickCallback callback) {
        m_OnClickUseButtonCallback = std::move(callback);
    }
    Platform::Task<void> OnClickUseButton();
    // For good: rows are rebuilt on the next opening.
    void SetInvalidButton();

private:
    Parts m_parts;
    std::function<void()> m_clickSound;
    ClickCallback m_OnClickUseButtonCallback;
    std::int32_t m_itemId = NO_ITEM_ID;
};

}  // namespace VRDA::UI::Scene::Common
