#pragma once

#include <cstdint>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common {

// A clock-and-battery panel of the header. The layout makes the sliding panel the control's own
// object, so the clock runs only while the panel is up.
class BatteryControl final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Engine::GameObject* mainObject = nullptr;
        Platform::UI::CanvasGroup* canvasGroup = nullptr;
        // Fullest first; at least four.
        std::vector<Platform::Engine::GameObject*> batteryBarList;
        Platform::UI::Text* nowTimeText = nullptr;
    };

    const Platform::Engine::Vector3 HIDE_STATE_BATTERY_ROOT_OBJECT_POSITION;

    BatteryControl();

    void SetParts(Parts parts) { m_parts = std::move(parts); }

    // Bars by level in percent: above 80 four, above 60 three, above 30 two, above 10 one.
    void SetBattery(std::int32_t level);
    Platform::Task<void> Show();
    Platform::Task<void> Hide();

protected:
    void Awake() override;
    void Update() override;

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common
