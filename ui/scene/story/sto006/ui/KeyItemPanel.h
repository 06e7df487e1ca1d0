#pragma once

#include <cstdint>

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// A key-item picture, in front of or behind the camera layer; the text rows read whether one is up.
class KeyItemPanel final : public NovelUiPanelBase {
public:
    void Init() override { m_isShowKeyItem = false; }

    bool IsShowKeyItem() const noexcept { return m_isShowKeyItem; }
    void SetIsShowKeyItem(bool value) noexcept { m_isShowKeyItem = value; }

private:
    bool m_isShowKeyItem = false;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
