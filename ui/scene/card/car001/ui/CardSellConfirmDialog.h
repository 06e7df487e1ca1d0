#pragma once

#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/SellPriceData.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Scene::Common::Card {
class FullCardIcon;
}

namespace VRDA::UI::Scene::Card::CAR001::UI {

// The fight stars and materials held before and after, as one sale's texts show them: the after
// value grey when it does not change, highlighted when it does.
struct SalePriceTexts {
    Platform::UI::Text* fightStarBeforeText = nullptr;
    Platform::UI::Text* fightStarAfterText = nullptr;
    Platform::UI::Text* srMaterialBeforeText = nullptr;
    Platform::UI::Text* srMaterialAfterText = nullptr;
    Platform::UI::Text* ssrMaterialBeforeText = nullptr;
    Platform::UI::Text* ssrMaterialAfterText = nullptr;

    static constexpr const char* SAME_COLOR_TAG = "<color=#606060FF>";
    static constexpr const char* CHANGED_COLOR_TAG = "<color=#BC4FA1FF>";

    void Write(const Infrastructure::Data::Card::SellPriceData& price) const;
};

// The cards of a planned sale and what it yields; the right button sells through the scene.
class CardSellConfirmDialog final : public Common::Dialog::DoubleButtonDialog {
public:
    static constexpr float CARDLIST_SCALE = 0.55f;

    using CardList = Infrastructure::Data::List<Infrastructure::Data::Card::CardData>;
    using PriceRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::SellPriceData>;

    struct Parts {
        std::string cardIconTemplate;
        Platform::Engine::GameObject* contentTransform = nullptr;
        Platform::Engine::GameObject* enhancedCardObj = nullptr;
        Platform::Engine::GameObject* rareCardObj = nullptr;
        Platform::UI::Text* sellNumText = nullptr;
        Platform::UI::Text* maxSellNumText = nullptr;
        SalePriceTexts price;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Builds the 20 icons, once per scene.
    void Inintialize();
    // False when a card's icon is missing.
    Platform::Engine::OwnedTask<bool> SetDialog(CardList cardList, PriceRecord priceData,
                                                Platform::UI::CanvasGroup* canvasGroup);
    const std::vector<Common::Card::FullCardIcon*>& Icons() const noexcept { return m_fullCardIconList; }

protected:
    void OnInit() override;

private:
    Parts m_parts;
    std::vector<Common::Card::FullCardIcon*> m_fullCardIconList;
};

}  // namespace VRDA::UI::Scene::Card::CAR001::UI
