#pragma once

#include <string>

#include "platform/async/Task.h"
#include "ui/shell/project/SceneBase.h"

namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::StandIn {

// The scene of every code whose screen is not built yet: it shows the code it was loaded under
// and goes back to the title on a tap, so that a walk through the client never ends in a blank
// screen.
class StandInScene final : public SceneBase {
public:
    struct Parts {
        Platform::UI::Text* code = nullptr;
        // Covers the whole screen: any tap on it leaves.
        Platform::UI::Button* tapArea = nullptr;
    };

    StandInScene(std::string code, Parts parts);

    const std::string& Code() const noexcept { return m_code; }
    // Whether a tap has started the way back.
    bool IsLeaving() const noexcept { return m_leaving.IsValid(); }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    void OnTap();

    std::string m_code;
    Parts m_parts;
    Platform::Task<void> m_leaving;
};

}  // namespace VRDA::UI::Scene::StandIn
