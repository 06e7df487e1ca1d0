#pragma once

#include "ui/scene/common/card/CardIconBase.h"
#include "ui/scene/common/card/NewIcon.h"

namespace VRDA::UI::Scene::Common::Card {

// The tile of the gacha result and the album: the picture and a mark for new cards.
class SimpleCardIcon final : public CardIconBase {
public:
    void SetNewIcon(NewIcon* newIcon) noexcept { m_newIcon = newIcon; }
    NewIcon* GetNewIcon() const noexcept { return m_newIcon; }

    void SetNewState(bool isNew) {
        if (m_newIcon) {
            m_newIcon->SetActive(isNew);
        }
    }

private:
    NewIcon* m_newIcon = nullptr;
};

}  // namespace VRDA::UI::Scene::Common::Card
