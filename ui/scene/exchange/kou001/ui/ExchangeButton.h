/*
 * Declares a menu entry that is given its parts, filled by Init from an exchange, and given a
 * click callback. The callback returns a task, so a click lasts as long as the work it starts.
 */
#pragma once

#include <functional>

#include "infrastructure/data/exchange/ExchangeData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::Exchange::KOU001::UI {

// One exchange of the menu, marked as the item exchange or an event's.
class ExchangeButton final : public Platform::Engine::Component {
public:
    using Callback = std::function<Platform::Task<void>()>;

    // Non-owning pointers; Init skips those left null.
    struct Parts {
        Platform::UI::Text* text = nullptr;
        Platform::Engine::GameObject* itemExchangeImage = nullptr;
        Platform::Engine::GameObject* eventExchangeImage = nullptr;
    };

    void SetParts(Parts parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(const Infrastructure::Data::Exchange::ExchangeData& data);
    void RegisterClickButtonCallback(Callback callback) { m_onClickButtonCallback = std::move(callback); }
    Platform::Engine::OwnedTask<void> OnClickButton();

private:
    Parts m_parts;
    // May be empty, in which case a click completes without doing anything.
    Callback m_onClickButtonCallback;
};

}  // namespace VRDA::UI::Scene::Exchange::KOU001::UI
