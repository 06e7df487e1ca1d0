#pragma once

#include <memory>

#include "infrastructure/data/presentbox/HistoryData.h"
#include "platform/engine/Component.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox {

// One row of the received history: a present row without its deadline and without a tap.
class History final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Text* itemNameText = nullptr;
        Platform::UI::Text* itemDescriptionText = nullptr;
        Platform::UI::Text* acquiredDateText = nullptr;
        Platform::UI::Image* itemImage = nullptr;
    };

    explicit History(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(const Infrastructure::Data::PresentBox::HistoryData& data,
              std::shared_ptr<Platform::Assets::Sprite> icon);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox
