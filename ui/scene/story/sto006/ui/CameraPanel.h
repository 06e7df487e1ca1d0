#pragma once

#include <cstdint>

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// Camera effects over the picture and the switch of the full-screen text's render layer.
class CameraPanel final : public NovelUiPanelBase {
public:
    void Init() override { m_isScreenRender = false; }

    void EnabledScreenRender() noexcept { m_isScreenRender = true; }
    void DisabledScreenRender() noexcept { m_isScreenRender = false; }
    bool IsScreenRender() const noexcept { return m_isScreenRender; }

private:
    bool m_isScreenRender = false;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
