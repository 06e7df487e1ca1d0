#pragma once

#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/SpEffectData.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class ScrollRect;
}

namespace VRDA::UI::Scene::Common::Dialog {

// The special effects applied to a card, one row each.
class CardSpecialEffectDialog final : public SingleButtonDialog {
public:
    struct ListParts {
        Platform::UI::ScrollRect* specialEffectScroll = nullptr;
        // The row as laid out (outside the scroll's content) and the template rows are made from.
        Platform::Engine::GameObject* specialEffectBaceObj = nullptr;
        std::string rowTemplate;
    };

    void SetListParts(ListParts parts) { m_listParts = std::move(parts); }
    const ListParts& GetListParts() const noexcept { return m_listParts; }

    // Replaces the rows with those of the list and opens the dialog.
    void SetSpecialEffectList(
        const Infrastructure::Data::List<Infrastructure::Data::Card::SpecialEffectData>& list);

protected:
    void OnInit() override;

private:
    ListParts m_listParts;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
