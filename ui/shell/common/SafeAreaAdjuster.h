#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Common {

// Fits a scene's content to the device's safe area when it is created: scales it to the safe
// area's proportion of the screen and pushes the side objects outwards by what the scaling
// took away. On a desktop the safe area is the window, so nothing changes.
class SafeAreaAdjuster : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Engine::GameObject* leftTopObject = nullptr;
        Platform::Engine::GameObject* leftMiddleObject = nullptr;
        Platform::Engine::GameObject* leftBottomObject = nullptr;
        Platform::Engine::GameObject* rightTopObject = nullptr;
        Platform::Engine::GameObject* rightMiddleObject = nullptr;
        Platform::Engine::GameObject* rightBottomObject = nullptr;
    };

    explicit SafeAreaAdjuster(Parts parts) : m_parts(parts) {}

    // The device's safe area in pixels.
    Platform::Engine::Rect GetSafeArea() const;

protected:
    void Awake() override;

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Common
