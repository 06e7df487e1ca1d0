#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Image;
}
namespace VRDA::Infrastructure::Data::Fight {
class BuffData;
}

namespace VRDA::UI::Scene::Battle::BAT002::UI {

// One buff icon.
class BuffIcon : public Platform::Engine::Component {
public:
    void SetImage(Platform::UI::Image* image) noexcept { m_image = image; }
    void SetSprite(std::shared_ptr<Platform::Assets::Sprite> sprite);

private:
    Platform::UI::Image* m_image = nullptr;
};

// A panel's row of buff icons, 30 apart, growing right on the player's side and left on the enemy's.
class BuffIconListView : public Platform::Engine::Component {
public:
    static constexpr float ICON_SPACE = 30;
    static constexpr Platform::Engine::Vector2 ICON_SIZE{60, 60};

    struct Parts {
        bool isEnemy = false;
        // The registered template of one icon, carrying a BuffIcon.
        std::string buffIconTemplate{};
        Platform::Engine::GameObject* root = nullptr;
    };
    void SetParts(Parts parts) { m_parts = std::move(parts); }

    // Adds the buff's icons to those already there.
    void SetBuff(const Infrastructure::Data::Fight::BuffData& buff);
    void CreateIcon(const std::string& resourceId, float posX);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
