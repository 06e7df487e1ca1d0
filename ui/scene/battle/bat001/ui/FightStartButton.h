#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Battle::BAT001::UI {

// A fight's start button with its FP cost; while its warning shows it cannot be tapped. The organisation
// panels of the fight list and of intrusions, and the training list's team panel, use it.
class FightStartButton final : public Platform::Engine::Component {
public:
    using Callback = std::function<Platform::Task<void>()>;

    struct Parts {
        Platform::UI::Button* button = nullptr;
        Platform::Engine::GameObject* filter = nullptr;
        Platform::Engine::GameObject* waring = nullptr;
        Platform::UI::Text* title = nullptr;
        Platform::UI::Text* cost = nullptr;
        Platform::UI::Text* point = nullptr;
    };

    explicit FightStartButton(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Initialize(const std::string& title, const std::string& cost, std::int32_t point);
    // Filter and warning together; the button is tappable exactly while they are hidden.
    void SetWaringActive(bool isActive);
    // The filter alone; the button's tappability stays.
    void SetFilterActive(bool isActive);
    void RegisterOnClickEventCallBack(Callback callback) { m_onClickEventCallBack = std::move(callback); }
    // Bound to the button.
    Platform::Task<void> OnClickButton();

private:
    Parts m_parts;
    Callback m_onClickEventCallBack;
};

}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
