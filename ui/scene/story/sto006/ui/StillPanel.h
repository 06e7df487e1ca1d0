#pragma once

#include <cstdint>

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// The full-screen still picture; the text rows read whether one is up.
class StillPanel final : public NovelUiPanelBase {
public:
    void Init() override { m_isShowStill = false; }

    bool IsShowStill() const noexcept { return m_isShowStill; }
    void SetIsShowStill(bool value) noexcept { m_isShowStill = value; }

private:
    bool m_isShowStill = false;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
