/*
 * Turns the owned cards into the tiles of a recycling grid and keeps the numbered selection of
 * cards to sell. A change of mode, filter, sort or order goes through SortCard, which derives the
 * shown list again from the owned list and the cached settings of the current mode, empties the
 * selection and hands the grid fresh positions. The grid then asks UpdateCardIcon to fill a tile
 * for a position, while taps change the selection and repaint only tiles now bound to a card.
 * Initialize must run first, since it loads the pictures, builds the tiles and stores the default
 * settings the other steps read. The fighter counts must follow their lists, because they decide
 * which cards may be sold.
 */
#include "ui/scene/card/car001/CardListUIPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/scene/card/car001/CardTiles.h"
#include "ui/scene/card/car001/ToggleState.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/shell/cache/CardListCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Card::CAR001 {
namespace {

using Rules = CardListRules;
using Attribute = Infrastructure::Data::Card::CardData::Attribute;
using Rarity = Infrastructure::Data::Card::CardData::Rarity;
using Common::CardFilterData;
using Common::CardSortData;
using Sprite = std::shared_ptr<Platform::Assets::Sprite>;

constexpr std::size_t MAX_SELL = static_cast<std::size_t>(Defines::GameConfig::MAX_SELL_CARD_NUM);

// The default filters this process made, so that a later Initialize knows a filter the player has
// not confirmed yet and takes the fighters of newly arrived cards into it.
std::weak_ptr<const CardFilterData>& DefaultFilter(bool sell) {
    // The statics outlive a panel, so a panel made later still recognises the default. Being weak,
    // they keep no replaced filter alive, and an expired one locks to null, which matches no
    // cached filter.
    static std::weak_ptr<const CardFilterData> list;
    static std::weak_ptr<const CardFilterData> sale;
    return sell ? sale : list;
}

// A card passes the filter only if its attribute, fighter and rarity are all listed, so the
// default names every fighter found in the cards, once each in order of first appearance. An empty
// card list gives a filter that passes nothing.
std::shared_ptr<const CardFilterData> DefaultFilterOf(const Rules::CardList& cards) {
    std::vector<std::int32_t> fighters;
    for (const auto& card : cards) {
        if (std::find(fighters.begin(), fighters.end(), card->FighterID()) == fighters.end()) {
            fighters.push_back(card->FighterID());
        }
    }
    return std::make_shared<const CardFilterData>(
        std::vector<Attribute>{Attribute::Strike, Attribute::Technical, Attribute::Vital, Attribute::Brave},
        std::move(fighters), std::vector<Rarity>{Rarity::N, Rarity::R, Rarity::SR, Rarity::SSR});
}

}  // namespace

// The reference belongs to the app data, not to the panel. Without a scene root or app this
// throws, and so does every method here that reads or saves a sort or filter.
Cache::CardListCache& CardListUIPanel::Settings() const {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (!root || !root->App()) {
        throw Platform::InvalidOperationException("the card list keeps its settings in the app data");
    }
    return root->App()->CardListCache();
}

std::shared_ptr<const CardSortData> CardListUIPanel::SortData() const {
    return m_selectType == SelectType::SELL ? Settings().CardSellSortData() : Settings().CardListSrotData();
}

CardListUIPanel::FilterRecord CardListUIPanel::FilterData() const {
    return m_selectType == SelectType::SELL ? Settings().CardSellFilterData()
                                            : Settings().CardListFilterData();
}

// The owned list and its counts are replaced before the pictures load, so they are already the new
// ones when this returns false. The steps after the load depend on their order: tiles, grid,
// defaults, then the first mode change.
Platform::Engine::OwnedTask<bool> CardListUIPanel::Initialize(CardList cards, std::int32_t maxCardNum) {
    SetOwned(std::move(cards));
    Platform::Engine::OwnedTask<bool> loading = LoadIcons(*this, m_cardDataList, m_cardSpriteDic);
    if (!co_await loading) {
        co_return false;
    }
    auto* scroll = m_parts.itemRecyclingScroll;
    // These entries point at icons of the tiles about to be rebuilt, so they go first and IconOf
    // cannot return one of them.
    m_showCardIconList.clear();
    const std::vector<Platform::Engine::RectTransform*> objects = RebuildTiles(
        {.tileTemplate = m_parts.cardIconTemplate,
         .parent = &GetGameObject(),
         .count = scroll ? MAX_CARDITEM_CNT : 0,
         .scale = CARD_ICON_SCALE,
         .refresh = [this](std::int32_t index,
                           Platform::Engine::GameObject& object) { UpdateCardIcon(index, object); },
         .click = [this](CardRecord card) { return OnClickCardIcon(std::move(card)); },
         .hold = [this](CardRecord card) { (void)OnHoldCardIcon(std::move(card)); }},
        m_iconObjects);
    // UpdateCardIcon reads its card from the shown list, so this list is filled before the grid
    // starts. It holds every owned card until StartCardSelect below applies the filter and sort.
    m_sortCardDataList = m_cardDataList;
    if (scroll) {
        scroll->Initialize(GridList(), objects);
    }

    m_maxCardNum = maxCardNum;
    if (auto* toggles = m_parts.toggleButtonGroup) {
        toggles->RegisterClickEvent([this](::VRDA::UI::Component::Button::ToggleButton& button) {
            return OnClickModeToggle(button.Index());
        });
    }
    // The defaults must be stored before the mode is entered: with no cached filter
    // UpdateSortCardDatas shows no card at all.
    SetDefaults(m_cardDataList);
    // Enter the list mode whatever mode the panel was in.
    m_selectType = SelectType::SELL;
    // StartCardSelect returns at once for the mode already set, so the SELL assigned above is what
    // makes this call set the toggle and order buttons and do the first sort.
    StartCardSelect(SelectType::CARDLIST);
    WriteTexts();
    co_return true;
}

void CardListUIPanel::SetDefaults(const CardList& cards) {
    Cache::CardListCache& cache = Settings();
    if (!cache.ExistsCache()) {
        cache.SaveCardListSortData(
            std::make_shared<const CardSortData>(SortType::Rare, CardSortData::OrderType::DESCENDING));
        cache.SaveCardSellSortData(
            std::make_shared<const CardSortData>(SortType::Rare, CardSortData::OrderType::ASCENDING));
    }
    // A filter still as this process made it follows the fighters the player owns now: a fighter
    // whose first card came later would otherwise stay hidden until the player set a filter.
    for (const bool sell : {false, true}) {
        const FilterRecord cached = sell ? cache.CardSellFilterData() : cache.CardListFilterData();
        // The comparison is by object, not by content. A cached filter that is not the very one
        // stored here last time counts as the player's choice and is left alone, even if it lists
        // the same values.
        if (cached && cached != DefaultFilter(sell).lock()) {
            continue;
        }
        FilterRecord made = DefaultFilterOf(cards);
        if (cached) {
            // Only the fighters are renewed; the attributes and rarities of the cached filter
            // carry over.
            made = std::make_shared<const CardFilterData>(cached->AttributeList(), made->FighterIDList(),
                                                          cached->RarityList());
        }
        DefaultFilter(sell) = made;
        if (sell) {
            cache.SaveCardSellFilterData(std::move(made));
        } else {
            cache.SaveCardListFilterData(std::move(made));
        }
    }
}

// The order matters: ResetSellCardList finds the tiles to clear through m_showCardIconList, so
// that list is emptied only afterwards. UpdateCardIcon enters the tiles again as the grid
// refreshes them.
void CardListUIPanel::SortCard() {
    UpdateSortCardDatas();
    ResetSellCardList();
    m_showCardIconList.clear();
    if (m_parts.itemRecyclingScroll && !m_iconObjects.empty()) {
        m_parts.itemRecyclingScroll->SetDataList(GridList());
    }
}

::VRDA::UI::Component::Scroll::DataListPtr CardListUIPanel::GridList() const {
    return ::VRDA::UI::Component::Scroll::MakeRecyclableDataList(Rules::Every(m_sortCardDataList));
}

void CardListUIPanel::SetOwned(CardList cards) {
    m_cardDataList = std::move(cards);
    m_ownedCounts = Rules::FighterCounts(m_cardDataList);
}

void CardListUIPanel::UpdateSortCardDatas() {
    if (m_cardDataList.empty()) {
        return;
    }
    const auto sort = SortData();
    const FilterRecord filter = FilterData();
    // Positions index the owned list through all steps below, and records are copied only by Pick.
    // A missing filter gives no positions, hence an empty grid.
    Rules::Positions shown = filter ? Rules::Filter(m_cardDataList, *filter) : Rules::Positions{};
    if (sort) {
        shown = Rules::Sort(m_cardDataList, std::move(shown), sort->SortType(), sort->Order());
    }
    // The partition keeps the order within each group, so it has to follow the sort; done before
    // it, the sort would mix sellable and unsellable cards again.
    if (m_selectType == SelectType::SELL) {
        shown = Rules::SellableFirst(m_cardDataList, std::move(shown), m_ownedCounts);
    }
    m_sortCardDataList = Rules::Pick(m_cardDataList, shown);
    // Over needs positions of the list m_ownedCounts was made from, which holds because SetOwned
    // replaces list and counts together.
    m_shownCounts = m_ownedCounts.Over(shown);
}

bool CardListUIPanel::IsLast(const Infrastructure::Data::Card::CardData& card) const {
    // Every selected card is a shown one: each re-sort empties the selection.
    const auto selected = static_cast<std::size_t>(
        std::count(m_sellFighterList.begin(), m_sellFighterList.end(), card.FighterID()));
    // With three shown cards of a fighter and two selected, 3 == 2 + 1 holds and the third must
    // stay. With one shown and none selected, 1 == 0 + 1 also holds, even if the filter hides more
    // of them. The answer is per fighter, so it is true for that fighter's selected cards too, and
    // callers that paint tiles test the selection separately.
    return m_shownCounts.Of(card.FighterID()) == selected + 1;
}

void CardListUIPanel::StartCardSelect(SelectType type) {
    if (type == m_selectType) {
        return;
    }
    // The mode is set before anything else because SortData and FilterData choose their settings
    // by it. SortCard at the end also drops the selection, so none survives a change of mode.
    m_selectType = type;
    if (m_parts.toggleButtonGroup) {
        SetOnByPosition(*m_parts.toggleButtonGroup, static_cast<std::int32_t>(type));
    }
    if (m_parts.sellUIGroupObj) {
        m_parts.sellUIGroupObj->SetActive(type == SelectType::SELL);
    }
    SetOrderButton();
    SortCard();
}

void CardListUIPanel::SetOrderButton() {
    const auto sort = SortData();
    const bool ascending = sort && sort->Order() == CardSortData::OrderType::ASCENDING;
    if (m_parts.ascendingButton) {
        m_parts.ascendingButton->SetActive(ascending);
    }
    if (m_parts.descendingButton) {
        m_parts.descendingButton->SetActive(!ascending);
    }
}

Platform::Engine::OwnedTask<void> CardListUIPanel::OnClickModeToggle(std::int32_t index) {
    // The index is checked before the cast, so only the two known modes reach StartCardSelect.
    // Pressing the toggle of the current mode changes nothing and keeps the selection.
    if (index != static_cast<std::int32_t>(SelectType::CARDLIST) &&
        index != static_cast<std::int32_t>(SelectType::SELL)) {
        co_return;
    }
    StartCardSelect(static_cast<SelectType>(index));
    co_return;
}

// Brings a tile fully up to date for the card at this position, since the tile may have shown
// another card before. Changes made to a card while it had no tile are picked up here from the
// selection and the counts.
void CardListUIPanel::UpdateCardIcon(std::int32_t index, Platform::Engine::GameObject& item) {
    auto* icon = item.GetComponent<Common::Card::FullCardIcon>();
    if (!icon || index < 0 || index >= static_cast<std::int32_t>(m_sortCardDataList.size())) {
        return;
    }
    const CardRecord& card = m_sortCardDataList[static_cast<std::size_t>(index)];
    icon->SetCardData(card);
    const auto picture = m_cardSpriteDic.find(card->UID());
    icon->SetCardIcon(picture != m_cardSpriteDic.end() ? picture->second : nullptr);
    const std::int32_t badge = BadgeOf(card->UID());
    icon->SetBadgeValue(badge);
    icon->SetSelectState(badge > 0);
    bool dark = false;
    if (m_selectType == SelectType::SELL) {
        const bool selected = badge > 0;
        // A card is dark if it can't be sold at all, if the selection is full, or if it is the
        // last one its fighter has left. The last two spare selected cards, which must stay bright
        // so that the player can tap them off.
        dark = !Rules::IsSellCard(*card, m_ownedCounts) || (m_sellCardList.size() >= MAX_SELL && !selected) ||
               (!selected && IsLast(*card));
    }
    icon->SetDark(dark);
    // A recycled tile still has an entry under its former card. Left in place, IconOf would find
    // it by the old UID and paint that card's badge on the tile of another.
    std::erase_if(m_showCardIconList, [icon](const Common::Card::ShowCardIcon& shown) {
        return shown.GetFullCardIcon() == icon;
    });
    icon->SetCanvasGroup(m_parts.blinkGroup);
    m_showCardIconList.emplace_back(card->UID(), icon);
}

// Badges count from 1, so 0 can stand for a card that is not selected.
std::int32_t CardListUIPanel::BadgeOf(std::int64_t uid) const {
    const auto found = m_sellNumDic.find(uid);
    return found != m_sellNumDic.end() ? found->second : 0;
}

// Null means that no tile is bound to the card now. Callers then skip the painting, and
// UpdateCardIcon works out the same state when a tile is bound to it.
Common::Card::FullCardIcon* CardListUIPanel::IconOf(std::int64_t uid) const {
    for (const auto& shown : m_showCardIconList) {
        if (shown.UID() == uid) {
            return shown.GetFullCardIcon();
        }
    }
    return nullptr;
}

void CardListUIPanel::SetDark(std::int64_t uid, bool isDark) {
    if (auto* icon = IconOf(uid)) {
        icon->SetDark(isDark);
    }
}

Platform::Engine::OwnedTask<void> CardListUIPanel::OnClickCardIcon(CardRecord card) {
    Common::Card::PlayTapSound();
    if (!card) {
        co_return;
    }
    if (m_selectType == SelectType::CARDLIST) {
        if (m_onClickCard) {
            Platform::Task<void> opening = m_onClickCard(card);
            co_await opening;
        }
        co_return;
    }
    // This test uses the owned counts, so a fighter's only owned card can't be picked.
    // AddSelectSellCard then applies the stricter limit over the shown cards.
    if (!Rules::IsSellCard(*card, m_ownedCounts)) {
        co_return;
    }
    if (Rules::IsSelected(m_sellCardList, card->UID())) {
        RemoveSelectSellCard(card);
    } else {
        AddSelectSellCard(card);
    }
}

Platform::Engine::OwnedTask<void> CardListUIPanel::OnHoldCardIcon(CardRecord card) {
    Common::Card::PlayTapSound();
    if (m_selectType != SelectType::SELL || !m_onLongTapCard || !card) {
        co_return;
    }
    Platform::Task<void> holding = m_onLongTapCard(card);
    co_await holding;
}

// The caller must pass a sellable card that is not selected yet, as neither is checked here. A
// full selection or a fighter's last remaining card is refused silently, which the batch button
// relies on.
void CardListUIPanel::AddSelectSellCard(const CardRecord& card) {
    if (m_sellCardList.size() >= MAX_SELL || IsLast(*card)) {
        return;
    }
    m_sellCardList.push_back(card->UID());
    // Both lists grow together so that equal positions describe the same card; IsLast counts in
    // this one without looking up records.
    m_sellFighterList.push_back(card->FighterID());
    const auto number = static_cast<std::int32_t>(m_sellCardList.size());
    m_sellNumDic[card->UID()] = number;
    if (auto* icon = IconOf(card->UID())) {
        icon->SetBadgeValue(number);
        icon->SetSelectState(true);
    }
    CardList sameFighter;
    bool anyProtected = false;
    for (const CardRecord& other : m_sortCardDataList) {
        if (other->FighterID() == card->FighterID()) {
            sameFighter.push_back(other);
            anyProtected = anyProtected || other->IsLock() || other->IsEntry() || other->IsFavorite();
        }
    }
    std::vector<std::int64_t> unselected;
    for (const CardRecord& other : sameFighter) {
        if (!Rules::IsSelected(m_sellCardList, other->UID())) {
            unselected.push_back(other->UID());
        }
    }
    // With three unprotected shown cards and two selected, the third goes dark. If one is locked,
    // in a team or a favourite, the one left over is that protected card, which is dark already.
    if (!anyProtected && unselected.size() == 1) {
        SetDark(unselected.front(), true);
    }
    if (m_sellCardList.size() == MAX_SELL) {
        SetDarkMaxSelectAllCard(true);
    }
    WriteTexts();
}

void CardListUIPanel::RemoveSelectSellCard(const CardRecord& card) {
    const auto at = std::find(m_sellCardList.begin(), m_sellCardList.end(), card->UID());
    if (at != m_sellCardList.end()) {
        // The fighter is erased first because erasing from m_sellCardList invalidates the iterator
        // that gives the position.
        m_sellFighterList.erase(m_sellFighterList.begin() + (at - m_sellCardList.begin()));
        m_sellCardList.erase(at);
    }
    if (auto* icon = IconOf(card->UID())) {
        icon->SetSelectState(false);
        icon->SetBadgeValue(0);
    }
    // Closes the gap in the numbers: after badge 2 of 1, 2, 3 is removed, the card with badge 3
    // gets 2.
    UpdateAllSelectNumCardUI();
    // The fighter now has at least one more unselected card, so the card darkened as its last can
    // be chosen again. Protected cards fail the rule and stay dark.
    for (const CardRecord& other : m_sortCardDataList) {
        if (other->FighterID() == card->FighterID() && !Rules::IsSelected(m_sellCardList, other->UID()) &&
            Rules::IsSellSortCard(*other, m_shownCounts)) {
            SetDark(other->UID(), false);
        }
    }
    // Callers pass a selected card, so this size means that the selection was full a moment ago,
    // and the cards darkened for that reason are released.
    if (m_sellCardList.size() == MAX_SELL - 1) {
        SetDarkMaxSelectAllCard(false);
    }
    WriteTexts();
}

// Clears badges and selection marks but not darkness. SortCard has the grid refill its tiles
// afterwards, and the batch button sets the darkness itself beforehand.
void CardListUIPanel::ResetSellCardList() {
    for (const std::int64_t uid : m_sellCardList) {
        if (auto* icon = IconOf(uid)) {
            icon->SetSelectState(false);
            icon->SetBadgeValue(0);
        }
    }
    m_sellCardList.clear();
    m_sellFighterList.clear();
    m_sellNumDic.clear();
    WriteTexts();
}

void CardListUIPanel::UpdateAllSelectNumCardUI() {
    m_sellNumDic.clear();
    std::int32_t number = 0;
    for (const std::int64_t uid : m_sellCardList) {
        m_sellNumDic[uid] = ++number;
        if (auto* icon = IconOf(uid)) {
            icon->SetBadgeValue(number);
        }
    }
}

void CardListUIPanel::SetDarkMaxSelectAllCard(bool isDark) {
    for (const CardRecord& card : m_sortCardDataList) {
        // Cards that are unsellable or their fighter's last are dark for their own reason, so they
        // are skipped; otherwise releasing the limit would brighten them too.
        if (!Rules::IsSelected(m_sellCardList, card->UID()) && Rules::IsSellSortCard(*card, m_shownCounts) &&
            !IsLast(*card)) {
            SetDark(card->UID(), isDark);
        }
    }
}

void CardListUIPanel::OnClickBatchSelectButton() {
    Common::Card::PlayTapSound();
    // Darkness is first set as if nothing were selected. This must come before the adds below,
    // which darken last cards and, at the limit, the rest.
    for (const CardRecord& card : m_sortCardDataList) {
        SetDark(card->UID(), !Rules::IsSellSortCard(*card, m_shownCounts));
    }
    ResetSellCardList();
    // AddSelectSellCard enforces the limits. For a fighter whose only shown cards are three N
    // candidates, the two oldest are taken and the newest is refused, since 3 == 2 + 1. Once
    // MAX_SELL is reached the remaining calls do nothing.
    for (const CardRecord& card : Rules::BatchCandidates(m_sortCardDataList)) {
        AddSelectSellCard(card);
    }
}

void CardListUIPanel::OnClickOrderChangeButton() {
    if (Project::SoundManager* sound = Common::Card::Sound()) {
        sound->PlaySe(Project::SoundManager::SE::TapChange);
    }
    if (auto sort = SortData()) {
        // The cached record is const and shared, so a changed copy replaces it. It must be saved
        // before SetOrderButton and SortCard, which read the order back from the settings.
        auto flipped = std::make_shared<CardSortData>(*sort);
        flipped->ChangeOrder();
        if (m_selectType == SelectType::SELL) {
            Settings().SaveCardSellSortData(std::move(flipped));
        } else {
            Settings().SaveCardListSortData(std::move(flipped));
        }
    }
    SetOrderButton();
    SortCard();
}

Platform::Engine::OwnedTask<void> CardListUIPanel::OnClickFilterButton() {
    Common::Card::PlayTapSound();
    if (m_onClickFilter) {
        Platform::Task<void> opening = m_onClickFilter(FilterData());
        co_await opening;
    }
}

Platform::Engine::OwnedTask<void> CardListUIPanel::OnClickSortButton() {
    Common::Card::PlayTapSound();
    const auto sort = SortData();
    if (m_onClickSort && sort) {
        Platform::Task<void> opening = m_onClickSort(sort->SortType());
        co_await opening;
    }
}

Platform::Engine::OwnedTask<void> CardListUIPanel::OnClickSellConfirmButton() {
    Common::Card::PlayTapSound();
    // With nothing selected the tap only makes its sound. The callback receives the canvas group
    // and not the cards; those are available from SellCardList.
    if (!m_sellCardList.empty() && m_onClickSellConfirm) {
        Platform::Task<void> confirming = m_onClickSellConfirm(m_parts.blinkGroup);
        co_await confirming;
    }
}

// The filter is saved for the current mode only. An object other than the default made here is
// from then on kept as it is by SetDefaults.
void CardListUIPanel::FilterCard(FilterRecord filter) {
    if (m_selectType == SelectType::SELL) {
        Settings().SaveCardSellFilterData(std::move(filter));
    } else {
        Settings().SaveCardListFilterData(std::move(filter));
    }
    SortCard();
    UpdateAllSelectNumCardUI();
}

void CardListUIPanel::UpdateSortType(SortType sortType) {
    if (auto sort = SortData()) {
        // Copying the current record keeps its order, so only the key changes.
        auto changed = std::make_shared<CardSortData>(*sort);
        changed->SetSortType(sortType);
        if (m_selectType == SelectType::SELL) {
            Settings().SaveCardSellSortData(std::move(changed));
        } else {
            Settings().SaveCardListSortData(std::move(changed));
        }
    }
    SortCard();
}

// Takes in a changed card without sorting again, so the grid positions and the rest of the
// selection stay valid. The owned list is replaced even when card is null.
void CardListUIPanel::UpdateCardLock(const CardRecord& card, CardList cards) {
    SetOwned(std::move(cards));
    if (!card) {
        return;
    }
    for (CardRecord& shown : m_sortCardDataList) {
        if (shown->UID() == card->UID()) {
            shown = card;
        }
    }
    // Counted from the shown list itself, because the positions that Over would need are not kept.
    // It precedes the removal below, which uses these counts and the new record to decide what to
    // brighten.
    m_shownCounts = Rules::FighterCounts(m_sortCardDataList);
    if (Rules::IsSelected(m_sellCardList, card->UID())) {
        RemoveSelectSellCard(card);
    }
    const bool dark =
        m_sellCardList.size() >= MAX_SELL || !Rules::IsSellSortCard(*card, m_shownCounts) || IsLast(*card);
    if (auto* icon = IconOf(card->UID())) {
        // The selection rules matter only in sell mode, so in the list mode the tile is never
        // dark.
        icon->SetDark(m_selectType == SelectType::SELL && dark);
        icon->SetCardData(card);
    }
}

// SortCard empties the selection, so no UID of a sold card remains in it.
void CardListUIPanel::SetAfterSellCard(CardList cards) {
    SetOwned(std::move(cards));
    SortCard();
    WriteTexts();
}

void CardListUIPanel::WriteTexts() {
    if (m_parts.cardNumText) {
        // The first number counts all owned cards, not the filtered ones: 120 owned with room for
        // 300 reads 120/300, whatever the filter hides.
        m_parts.cardNumText->SetText(std::to_string(m_cardDataList.size()) + "/" +
                                     std::to_string(m_maxCardNum));
    }
    if (m_parts.selectCardText) {
        m_parts.selectCardText->SetText(std::to_string(m_sellCardList.size()));
    }
}

}  // namespace VRDA::UI::Scene::Card::CAR001
