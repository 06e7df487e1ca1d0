#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "infrastructure/data/item/TabItemData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/item/ite001/ui/ItemFace.h"

namespace Platform::UI {
class Button;
}

namespace VRDA::UI::Scene::Item::ITE001::UI {

// One row of the item list: the icon with its quantity, the name and the time left.
class ItemButton final : public Platform::Engine::Component {
public:
    using ClickCallback = std::function<Platform::Task<void>()>;
    using IconLoader = ItemIconLoader;

    struct Parts {
        Common::Item::ItemIcon* icon = nullptr;
        Platform::UI::Text* nameText = nullptr;
        Platform::UI::Text* limitText = nullptr;
        Platform::UI::Button* button = nullptr;
    };

    explicit ItemButton(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }
    // Where icons come from; unset, the scene root's asset loader.
    void SetIconLoader(IconLoader loader) { m_iconLoader = std::move(loader); }

    // A row rebound while an icon still loads shows the item bound last: the older fill is dropped.
    Platform::Task<void> Init(std::shared_ptr<const Infrastructure::Data::Item::TabItemData> item);
    void RegisterClickButtonCallback(ClickCallback callback) {
        m_onClickButtonCallback = std::move(callback);
    }
    Platform::Task<void> OnClickButton();

private:
    Platform::Engine::OwnedTask<void> Fill(
        std::shared_ptr<const Infrastructure::Data::Item::TabItemData> item, std::uint64_t bind);

    Parts m_parts;
    IconLoader m_iconLoader;
    ClickCallback m_onClickButtonCallback;
    std::uint64_t m_bind = 0;
};

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
