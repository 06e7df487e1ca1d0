#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/presentbox/PresentData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox {

// One row of the present list: the icon, the name with its quantity, why it was given, when it
// came and until when it can be received. A tap on the row receives this present alone.
class Present final : public Platform::Engine::Component {
public:
    using Action = std::function<Platform::Task<void>()>;

    struct Parts {
        Platform::UI::Text* itemNameText = nullptr;
        Platform::UI::Text* itemDescriptionText = nullptr;
        Platform::UI::Text* acquiredDateText = nullptr;
        Platform::UI::Text* limitTimeText = nullptr;
        Platform::UI::Image* itemImage = nullptr;
    };

    explicit Present(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(const Infrastructure::Data::PresentBox::PresentData& data,
              std::shared_ptr<Platform::Assets::Sprite> icon);
    void RegisterClickButtonCallback(Action action) { m_onClickButtonCallback = std::move(action); }
    void OnClickButton();

    // The row's name line: the name and "×" with the quantity in its own colour.
    static std::string NameWithQuantity(const std::string& name, std::int32_t quantity);

private:
    Platform::Engine::OwnedTask<void> Run(Action action);

    Parts m_parts;
    Action m_onClickButtonCallback;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox
