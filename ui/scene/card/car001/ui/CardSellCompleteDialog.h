#pragma once

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/SellResultData.h"
#include "ui/scene/card/car001/ui/CardSellConfirmDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Scene::Card::CAR001::UI {

// What a sale brought, with a note when part of it went to the present box.
class CardSellCompleteDialog final : public Common::Dialog::SingleButtonDialog {
public:
    struct Parts {
        SalePriceTexts price;
        Platform::Engine::GameObject* noteObj = nullptr;
    };

    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void SetDialog(const Infrastructure::Data::Card::SellResultData& result);

protected:
    void OnInit() override;

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Card::CAR001::UI
