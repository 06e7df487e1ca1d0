#pragma once

#include <string>

#include "platform/engine/Routine.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::UI {
class Button;
class Graphic;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Title::TIT001::UI {

// The title's own panel: the version and player id lines, the menu button and the blinking hint
// that asks for a tap.
class TitleMainPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using ClickCallback = VRDA::UI::Common::DialogBase::ClickCallback;

    // Seconds of one fade of the tap hint, in or out.
    static constexpr float TAP_TO_START_HIGHTLIGHT_TIME = 2.0f;

    struct Parts {
        Platform::UI::Text* versionText = nullptr;
        Platform::UI::Text* playerIdText = nullptr;
        Platform::UI::Graphic* tapToStart = nullptr;
        Platform::UI::Button* menuButton = nullptr;
    };

    // Called by the template builder before the panel awakens.
    void SetParts(const Parts& parts) { m_titleParts = parts; }
    const Parts& GetParts() const noexcept { return m_titleParts; }

    void Init(const std::string& version, const std::string& playerId);
    void SetPlayerId(const std::string& playerId);
    void RegisterClickMenuButtonCallback(ClickCallback callback) {
        m_OnClickMenuButtonCallback = std::move(callback);
    }
    Platform::Task<void> OnClickMenuButton();
    // Starts the hint's blink, which runs as long as the panel is shown; a second start restarts it.
    void StartTapAnimation();

protected:
    void Start() override;

private:
    Platform::Engine::Routine TapToStartAnimation();

    Parts m_titleParts;
    ClickCallback m_OnClickMenuButtonCallback;
    Platform::Engine::RoutineHandle m_tapAnimation;
};

}  // namespace VRDA::UI::Scene::Title::TIT001::UI
