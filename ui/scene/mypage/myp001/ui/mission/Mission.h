#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "infrastructure/data/mission/MissionData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Scene::Common::Item {
class ItemIcon;
}

namespace VRDA::UI::Scene::Mypage::MYP001::UI::Mission {

// One row of the mission list: reward icon and name, description, progress with its gauge, time
// left, the cleared or received mark and the receive button.
class Mission final : public Platform::Engine::Component {
public:
    using Action = std::function<Platform::Task<void>()>;

    static constexpr const char* RECIEVE_BUTTON_TEXT = "受け取る";

    struct Parts {
        Common::Item::ItemIcon* icon = nullptr;
        Platform::UI::Text* descriptionText = nullptr;
        Platform::UI::Text* itemNameText = nullptr;
        Platform::UI::Text* limitTimeText = nullptr;
        Platform::UI::Text* progressText = nullptr;
        Platform::UI::Image* progressGauge = nullptr;
        Platform::UI::Image* background = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> normalBack;
        std::shared_ptr<Platform::Assets::Sprite> clearedBack;
        Platform::Engine::GameObject* cleared = nullptr;
        Platform::Engine::GameObject* recieved = nullptr;
        Platform::UI::Button* recieveButton = nullptr;
        Platform::UI::Text* recieveButtonText = nullptr;
    };

    explicit Mission(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Answers false when the row was bound to another mission while the icon loaded: that fill
    // then writes nothing more, so the row keeps showing the mission it was bound to last.
    Platform::Engine::OwnedTask<bool> Init(
        std::shared_ptr<const Infrastructure::Data::Mission::MissionData> data);
    void RegisterClickButtonCallback(Action action) { m_onClickButtonCallback = std::move(action); }
    void OnClickButton();

    // The gauge's fill for a progress: full for a goal of 0 or below, else the share of the goal
    // reached, within 0 to 1.
    static float GaugeScale(std::int32_t current, std::int32_t goal);

private:
    Platform::Engine::OwnedTask<void> Run(Action action);

    Parts m_parts;
    Action m_onClickButtonCallback;
    std::uint64_t m_bind = 0;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::Mission
