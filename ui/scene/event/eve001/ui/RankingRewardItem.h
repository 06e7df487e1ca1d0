#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Event::EVE001::UI {

// One item of a ranking reward tier: its icon, its name and how many.
class RankingRewardItem final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Image* itemIcon = nullptr;
        Platform::UI::Text* itemMessageText = nullptr;
    };

    explicit RankingRewardItem(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Initialize(std::shared_ptr<Platform::Assets::Sprite> itemSprite, const std::string& itemName,
                    std::int32_t quantity);

    // The name in the dark colour, then "×" and the quantity without separators in the light one.
    static std::string ItemMessage(const std::string& itemName, std::int32_t quantity);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Event::EVE001::UI
