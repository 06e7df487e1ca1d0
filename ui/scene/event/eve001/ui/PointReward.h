#pragma once

#include "infrastructure/data/event/EventRewardData.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Event::EVE001::UI {

// One point reward: its icon, the points it needs, its name and quantity, and the stamp with its two
// filters once obtained. The fight result's reward list reuses rows, so a fill rewrites everything.
class PointReward final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Image* itemIcon = nullptr;
        Platform::UI::Text* eventPointText = nullptr;
        Platform::UI::Text* itemMessageText = nullptr;
        Platform::Engine::GameObject* filterLeft = nullptr;
        Platform::Engine::GameObject* filterRight = nullptr;
        Platform::Engine::GameObject* stamp = nullptr;
    };

    explicit PointReward(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // False, with the row unchanged, when the icon cannot be had.
    Platform::Engine::OwnedTask<bool> Initialize(
        Infrastructure::Data::Event::EventRewardData::PointRewardData pointRewardData);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Event::EVE001::UI
