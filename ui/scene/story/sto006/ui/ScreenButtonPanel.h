#pragma once

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace Platform::UI {
class Button;
}

namespace VRDA::UI::Scene::Story::STO006::UI {

// Two buttons over the whole picture: one leaves hidden mode, the other goes on after the closing
// picture. While the first is shown the player loop holds before its next row.
class ScreenButtonPanel final : public NovelUiPanelBase {
public:
    struct Parts {
        Platform::UI::Button* menuHiddenEndButton = nullptr;
        Platform::UI::Button* endNextButton = nullptr;
    };

    // Called by the template builder before the panel awakens.
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init() override;

    void ActiveMenuHiddenEndButton();
    void InactiveMenuHiddenEndButton();
    void ActiveEndNextButton();
    void InactiveEndNextButton();
    bool IsHidden() const noexcept { return m_isHidden; }

    void RegisterMenuHiddenEndButtonCallback(Callback callback) {
        m_menuHiddenEndCallback = std::move(callback);
    }
    void RegisterEndNextButtonCallback(Callback callback) { m_endNextCallback = std::move(callback); }
    // Bound to the buttons' clicks by the layout.
    void OnClickMenuHiddenEndButton() { StartCallback(m_menuHiddenEndCallback); }
    void OnClickEndNextButton() { StartCallback(m_endNextCallback); }

private:
    static void SetShown(Platform::UI::Button* button, bool shown);

    Parts m_parts;
    Callback m_menuHiddenEndCallback;
    Callback m_endNextCallback;
    bool m_isHidden = false;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
