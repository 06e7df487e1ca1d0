#pragma once

#include <memory>
#include <vector>

#include "infrastructure/data/card/CardData.h"
#include "platform/engine/Component.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Battle::BAT002::UI {

// The icon of the stage's attribute.
class StageAttribute : public Platform::Engine::Component {
public:
    using Attribute = Infrastructure::Data::Card::CardData::Attribute;

    struct AttributeData {
        Attribute attribute = Attribute::None;
        std::shared_ptr<Platform::Assets::Sprite> IconSprite;
    };
    struct Parts {
        Platform::UI::Image* iconImage = nullptr;
        std::vector<AttributeData> attributeDataList{};
    };
    void SetParts(Parts parts) { m_parts = std::move(parts); }

    // An attribute without an entry hides the icon rather than show another's.
    void SetStageAttributeIcon(Attribute attribute);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
