#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/scene/card/car001/CardListRules.h"
#include "ui/scene/common/card/ShowCardIcon.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Button {
class ToggleButton;
class ToggleButtonGroup;
}  // namespace VRDA::UI::Component::Button
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}
namespace VRDA::UI::Cache {
class CardListCache;
}

namespace VRDA::UI::Scene::Card::CAR001 {

// Every owned card in a recycling grid, filtered and sorted by the settings of the mode, and the
// sell mode's selection. It calls no server: the scene registers what a tap, a hold and the
// buttons do.
class CardListUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    enum class SelectType : std::int32_t { CARDLIST = 0, SELL = 1 };

    static constexpr float CARD_ICON_SCALE = 0.8f;
    static constexpr std::int32_t MAX_CARDITEM_CNT = 42;

    using CardRecord = CardListRules::CardRecord;
    using CardList = CardListRules::CardList;
    using FilterRecord = std::shared_ptr<const Common::CardFilterData>;
    using SortType = CardListRules::SortType;
    using FilterCallback = std::function<Platform::Task<void>(FilterRecord)>;
    using SortCallback = std::function<Platform::Task<void>(SortType)>;
    using SellConfirmCallback = std::function<Platform::Task<void>(Platform::UI::CanvasGroup*)>;
    using CardCallback = std::function<Platform::Task<void>(CardRecord)>;

    struct Parts {
        std::string cardIconTemplate;
        Platform::UI::Text* selectCardText = nullptr;
        Platform::UI::Text* cardNumText = nullptr;
        Platform::Engine::GameObject* ascendingButton = nullptr;
        Platform::Engine::GameObject* descendingButton = nullptr;
        ::VRDA::UI::Component::Button::ToggleButtonGroup* toggleButtonGroup = nullptr;
        Platform::Engine::GameObject* sellUIGroupObj = nullptr;
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* itemRecyclingScroll = nullptr;
        Platform::UI::CanvasGroup* blinkGroup = nullptr;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // False when an icon picture is missing; the grid, the settings and the mode are then untouched.
    Platform::Engine::OwnedTask<bool> Initialize(CardList cards, std::int32_t maxCardNum);

    void RegisterClickFilterButtonCallback(FilterCallback callback) { m_onClickFilter = std::move(callback); }
    void RegisterClickSortButtonCallback(SortCallback callback) { m_onClickSort = std::move(callback); }
    void RegisterClickSellConfirmButtonCallback(SellConfirmCallback callback) {
        m_onClickSellConfirm = std::move(callback);
    }
    void RegisterClickCardButtonCallback(CardCallback callback) { m_onClickCard = std::move(callback); }
    void RegisterLongTapClickCardButtonCallback(CardCallback callback) {
        m_onLongTapCard = std::move(callback);
    }

    void FilterCard(FilterRecord filter);
    void UpdateSortType(SortType sortType);
    void UpdateCardLock(const CardRecord& card, CardList cards);
    void SetAfterSellCard(CardList cards);
    const std::vector<std::int64_t>& SellCardList() const noexcept { return m_sellCardList; }

    // The panel's own buttons.
    Platform::Engine::OwnedTask<void> OnClickFilterButton();
    Platform::Engine::OwnedTask<void> OnClickSortButton();
    void OnClickOrderChangeButton();
    Platform::Engine::OwnedTask<void> OnClickSellConfirmButton();
    void OnClickBatchSelectButton();

    SelectType Mode() const noexcept { return m_selectType; }
    const CardList& ShownCards() const noexcept { return m_sortCardDataList; }
    const CardList& OwnedCards() const noexcept { return m_cardDataList; }
    const std::vector<Common::Card::ShowCardIcon>& ShownIcons() const noexcept { return m_showCardIconList; }
    // The selection's badge number of the card, 0 when it is not selected.
    std::int32_t BadgeOf(std::int64_t uid) const;
    std::shared_ptr<const Common::CardSortData> SortData() const;
    FilterRecord FilterData() const;

private:
    Cache::CardListCache& Settings() const;
    void SetDefaults(const CardList& cards);
    void SortCard();
    void UpdateSortCardDatas();
    // The fighters' counts of the owned cards, which the rules ask of every card: made when the owned
    // list changes, not on every re-sort.
    void SetOwned(CardList cards);
    // The list the grid counts: one position per shown card (each tile reads its card from the panel).
    ::VRDA::UI::Component::Scroll::DataListPtr GridList() const;
    // Of the shown cards of the card's fighter exactly one is not selected.
    bool IsLast(const Infrastructure::Data::Card::CardData& card) const;
    void StartCardSelect(SelectType type);
    void SetOrderButton();
    void UpdateCardIcon(std::int32_t index, Platform::Engine::GameObject& item);
    Platform::Engine::OwnedTask<void> OnClickModeToggle(std::int32_t index);
    Platform::Engine::OwnedTask<void> OnClickCardIcon(CardRecord card);
    Platform::Engine::OwnedTask<void> OnHoldCardIcon(CardRecord card);
    void AddSelectSellCard(const CardRecord& card);
    void RemoveSelectSellCard(const CardRecord& card);
    void ResetSellCardList();
    void UpdateAllSelectNumCardUI();
    void SetDarkMaxSelectAllCard(bool isDark);
    void SetDark(std::int64_t uid, bool isDark);
    Common::Card::FullCardIcon* IconOf(std::int64_t uid) const;
    void WriteTexts();

    Parts m_parts;
    FilterCallback m_onClickFilter;
    SortCallback m_onClickSort;
    SellConfirmCallback m_onClickSellConfirm;
    CardCallback m_onClickCard;
    CardCallback m_onLongTapCard;
    std::int32_t m_maxCardNum = 0;
    std::vector<Common::Card::ShowCardIcon> m_showCardIconList;
    std::unordered_map<std::int64_t, std::shared_ptr<Platform::Assets::Sprite>> m_cardSpriteDic;
    std::unordered_map<std::int64_t, std::int32_t> m_sellNumDic;
    SelectType m_selectType = SelectType::CARDLIST;
    CardList m_cardDataList;
    CardList m_sortCardDataList;
    std::vector<std::int64_t> m_sellCardList;
    std::vector<Platform::Engine::GameObject*> m_iconObjects;
    // The fighter of each card of m_sellCardList, at the same position.
    std::vector<std::int32_t> m_sellFighterList;
    CardListRules::FighterCounts m_ownedCounts;
    CardListRules::FighterCounts m_shownCounts;
};

}  // namespace VRDA::UI::Scene::Card::CAR001
