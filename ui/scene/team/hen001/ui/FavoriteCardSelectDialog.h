#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/team/EditCardData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/common/CardFilterData.h"
#include "ui/scene/common/CardSortData.h"
#include "ui/scene/common/card/ShowCardIcon.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Platform::UI {
class CanvasGroup;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}  // namespace VRDA::UI::Component::Scroll

namespace VRDA::UI::Scene::Common::Card {
class FullCardIcon;
}  // namespace VRDA::UI::Scene::Common::Card

namespace VRDA::UI::Scene::Team::HEN001::UI {

using FavoriteCards = Infrastructure::Data::List<Infrastructure::Data::Team::EditCardData>;

// The cards the favourite picker lists: those of the filter's fighters (its attributes and rarities are not
// applied), stably sorted by the key's chain. The fighter id always ascends and the master card id always
// descends; the other keys follow the order. Sorting by fighter keeps the card-list order. Without a filter
// every card is listed, without sort data none is reordered.
FavoriteCards FavoritePickerCards(const FavoriteCards& cards, const Common::CardFilterData* filter,
                                  const Common::CardSortData* sort);

// The filter the picker starts with: every attribute, fighter and rarity among the cards, each once, in
// card-list order.
Common::CardFilterData DefaultFavoriteFilter(const FavoriteCards& cards);

// Lists the player's cards for one favourite slot and turns a tap into a change of the slot: a new card, a
// swap or move with another slot, or the removal of the slot's card. The leader's card is never removed
// nor moved into an empty slot. Sort and filter live in the team cache for the process.
class FavoriteCardSelectDialog final : public Common::Dialog::SingleButtonDialog {
public:
    static constexpr std::int32_t MAX_CARDITEM_CNT = 28;
    static constexpr Platform::Engine::Vector3 CARD_ICON_SCALE{0.75F, 0.75F, 0};

    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Team::EditCardData>;
    using Cards = FavoriteCards;
    using FilterRecord = std::shared_ptr<const Common::CardFilterData>;
    using SortRecord = std::shared_ptr<const Common::CardSortData>;
    using FilterCallback = std::function<Platform::Task<void>(FilterRecord)>;
    using SortCallback = std::function<Platform::Task<void>(Common::CardSortData::SortTypes)>;
    // (card before, card after, slot index, uid before, uid after)
    using CardCallback =
        std::function<Platform::Task<void>(CardRecord, CardRecord, std::int32_t, std::int64_t, std::int64_t)>;

    struct PickerParts {
        // A template carrying a FullCardIcon; its copies go under iconParent.
        std::string cardIconTemplate;
        Platform::Engine::GameObject* iconParent = nullptr;
        Platform::Engine::GameObject* ascendingButton = nullptr;
        Platform::Engine::GameObject* descendingButton = nullptr;
        Platform::UI::Text* cardNumText = nullptr;
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* itemRecyclingScroll = nullptr;
        Platform::UI::CanvasGroup* blinkCanvasGroup = nullptr;
    };

    void SetPickerParts(PickerParts parts) { m_picker = std::move(parts); }
    const PickerParts& GetPickerParts() const noexcept { return m_picker; }

    // False, with nothing prepared, when an icon is missing.
    Platform::Engine::OwnedTask<bool> Inintialize(Cards cardDatas, std::int32_t cardMax);
    void UpdateCardList(Cards cardDatas) { m_cardDataList = std::move(cardDatas); }
    void SetCursor(std::int32_t slot, std::int64_t selectCardUID, std::int64_t leaderCardUID,
                   Cards editCardDataList);
    void RegisterClickFilterButtonCallback(FilterCallback callback) {
        m_onClickFilterButtonCallback = std::move(callback);
    }
    void RegisterClickSortButtonCallback(SortCallback callback) {
        m_onClickSortButtonCallback = std::move(callback);
    }
    void RegisterClickCardButtonCallback(CardCallback callback) {
        m_onClickCardButtonCallback = std::move(callback);
    }

    Platform::Engine::OwnedTask<void> OnClickFilterButton();
    Platform::Engine::OwnedTask<void> OnClickSortButton();
    void OnClickOrderChangeButton();
    // The player's filter: kept for the process, and from then on new fighters' cards are not added to it.
    void FilterCard(FilterRecord cardFilterData);
    void SortCard(Common::CardSortData::SortTypes sortType);
    void UpdateSortCardDatas();
    void UpdateOrderButton();
    void UpdateCardIcon(std::int32_t index, Platform::Engine::GameObject& iconObject);
    void SetSelectShowCardIcon(std::int64_t uid, bool isSelect);
    Platform::Engine::OwnedTask<void> OnClickCard(std::int64_t uid);

    SortRecord SortData() const;
    FilterRecord FilterData() const;
    const Cards& SortCardDataList() const noexcept { return m_sortCardDataList; }
    const std::vector<Platform::Engine::GameObject*>& IconViews() const noexcept { return m_iconViews; }

protected:
    void OnInit() override;

private:
    // Until the player confirms a filter, the default one follows the cards.
    void StoreDefaultFilter();
    CardRecord FindCard(const Cards& cards, std::int64_t uid) const;

    PickerParts m_picker;
    Cards m_cardDataList;
    // The cards Inintialize was given: a tap looks its card up there.
    Cards m_initialCardDataList;
    Cards m_sortCardDataList;
    std::vector<Common::Card::ShowCardIcon> m_showCardIconList;
    std::map<std::int64_t, std::shared_ptr<Platform::Assets::Sprite>> m_spriteDic;
    std::vector<Platform::Engine::GameObject*> m_iconViews;
    CardRecord m_selectedCardData;
    Cards m_favoriteList;
    FilterCallback m_onClickFilterButtonCallback;
    SortCallback m_onClickSortButtonCallback;
    CardCallback m_onClickCardButtonCallback;
    std::int64_t m_leaderCardUID = 0;
    std::int64_t m_beforeCardUID = 0;
    std::int32_t m_slot = 0;
};

}  // namespace VRDA::UI::Scene::Team::HEN001::UI
