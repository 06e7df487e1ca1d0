#pragma once

#include <cstddef>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

// The fighter's speech line, typed out one character (UTF-16 unit) every SERIHU_SPEEDTIME ms; a
// character outside the basic plane shows whole once both its units are due.
class FighterInteractSerihuControl final : public Platform::Engine::Component {
public:
    static constexpr int SERIHU_SPEEDTIME = 100;

    explicit FighterInteractSerihuControl(Platform::UI::Text* serihuText) : m_serihuText(serihuText) {}

    Platform::UI::Text* SerihuText() const noexcept { return m_serihuText; }

    Platform::Engine::OwnedTask<void> SetSerihu(std::string serihu, Platform::CancellationToken token);
    // Ends normally when the token is cancelled, with the whole line shown.
    Platform::Engine::OwnedTask<void> ShowSerihu(Platform::CancellationToken token);
    void Cancel();

private:
    Platform::UI::Text* m_serihuText;
    std::string m_drawString;
    std::size_t m_drawCount = 0;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
