#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/team/EditCardData.h"
#include "infrastructure/data/team/FightTeamData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/common/card/ShowCardIcon.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Platform::UI {
class CanvasGroup;
}  // namespace Platform::UI

namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}  // namespace VRDA::UI::Component::Scroll

namespace VRDA::UI::Scene::Common::Card {
class FullCardIcon;
}  // namespace VRDA::UI::Scene::Common::Card

namespace VRDA::UI::Scene::Common::Team {

class FightFighterCardSelectDialogFighter;

// The card picker for a fight team's slot: a recycling list of the cards the slot may take beside the
// slot's card and the choice. OK waits for a card other than the slot's own.
class FightCardSelectDialog final : public Dialog::DoubleButtonDialog {
public:
    static constexpr Platform::Engine::Vector3 CARD_ICON_SCALE{0.75F, 0.75F, 0};
    // However many cards there are, only these many icon views exist.
    static constexpr std::int32_t MAX_CARDITEM_CNT = 28;

    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Team::EditCardData>;
    using Cards = Infrastructure::Data::List<Infrastructure::Data::Team::EditCardData>;

    struct PickerParts {
        FightFighterCardSelectDialogFighter* currentFighter = nullptr;
        FightFighterCardSelectDialogFighter* selectedFighter = nullptr;
        // A template carrying a FullCardIcon; its copies go under iconParent.
        std::string cardIconTemplate;
        Platform::Engine::GameObject* iconParent = nullptr;
        UI::Component::Scroll::ItemRecyclingScroll* itemRecyclingScroll = nullptr;
        Platform::UI::CanvasGroup* blinkCanvasGroup = nullptr;
    };

    void SetPickerParts(PickerParts parts) { m_picker = std::move(parts); }
    const PickerParts& GetPickerParts() const noexcept { return m_picker; }

    // False, with nothing prepared, when an icon is missing.
    Platform::Engine::OwnedTask<bool> Initialize(Cards cards);
    // The next opening lists these records; icons are not loaded again.
    void UpdateCardList(Cards cards) { m_cardDataList = std::move(cards); }
    void StartFighterSelect(CardRecord slotCard, const std::vector<std::int64_t>& entryUids,
                            const Infrastructure::Data::Team::FightTeamData::SlotData& slot);
    void UpdateCardIcon(std::int32_t index, Platform::Engine::GameObject& view);
    void SetSelectShowCardIcon(std::int64_t uid, bool isSelect);
    const CardRecord& SelectedCard() const noexcept { return m_selectedCard; }

    const Cards& ShowCardDataList() const noexcept { return m_showCardDataList; }
    const std::vector<Platform::Engine::GameObject*>& IconViews() const noexcept { return m_iconViews; }

protected:
    void OnInit() override;

private:
    void OnClickIcon(Card::FullCardIcon& icon, std::int64_t uid);
    std::shared_ptr<Platform::Assets::Sprite> IconOf(std::int64_t uid) const;
    void SetOkInteractable(bool interactable);

    PickerParts m_picker;
    std::vector<std::int64_t> m_entryList;
    Cards m_cardDataList;
    Cards m_showCardDataList;
    std::map<std::int64_t, std::shared_ptr<Platform::Assets::Sprite>> m_cardSpriteDic;
    std::vector<Card::ShowCardIcon> m_showCardIconList;
    std::vector<Platform::Engine::GameObject*> m_iconViews;
    CardRecord m_currentCardData;
    CardRecord m_selectedCard;
};

}  // namespace VRDA::UI::Scene::Common::Team
