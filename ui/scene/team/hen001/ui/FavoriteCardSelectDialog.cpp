/*
 * Lists the player's cards for one favourite slot and reports a tap through a registered callback.
 * Inintialize loads the icons, builds a fixed set of icon views and makes sure the team cache
 * holds a sort and a filter; SetCursor then aims the dialog at a slot and opens it. Filter, sort
 * and order changes are written to the cache first, and UpdateSortCardDatas then derives the shown
 * list from the full one. The recycling scroll binds its views to that list through
 * UpdateCardIcon. A tap does not itself move the selection to another card: m_selectedCardData is
 * set in SetCursor.
 */
#include "ui/scene/team/hen001/ui/FavoriteCardSelectDialog.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Seq.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/common/team/CardIconViews.h"
#include "ui/shell/cache/TeamCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Team::HEN001::UI {

namespace {

using Common::Team::MakeCardIconView;

namespace Scroll = ::VRDA::UI::Component::Scroll;
using Common::CardFilterData;
using Common::CardSortData;
using SortType = CardSortData::SortTypes;
using Card = FavoriteCardSelectDialog::CardRecord;

// The last two keys carry their direction in their names because the player's order does not
// affect them.
enum class Key { Rarity, Level, Effect, Obtain, FighterAscending, CardIdDescending };
using Chain = std::array<Key, 6>;

// The keys of each sort type in order of precedence.
const Chain* ChainOf(SortType type) {
    // Each chain names all six keys once, led by the key of its sort type, so later keys only
    // decide between cards that tie on the earlier ones. Static storage keeps the returned pointer
    // valid after the function ends.
    static constexpr Chain RARE{Key::Rarity, Key::FighterAscending, Key::CardIdDescending,
                                Key::Level,  Key::Effect,           Key::Obtain};
    static constexpr Chain LV{Key::Level,  Key::FighterAscending, Key::CardIdDescending,
                              Key::Rarity, Key::Effect,           Key::Obtain};
    static constexpr Chain EFFECT{
        Key::Effect, Key::FighterAscending, Key::CardIdDescending, Key::Rarity, Key::Level, Key::Obtain};
    static constexpr Chain OBTAIN{
        Key::Obtain, Key::FighterAscending, Key::CardIdDescending, Key::Rarity, Key::Level, Key::Effect};
    switch (type) {
        case SortType::Rare:
            return &RARE;
        case SortType::Lv:
            return &LV;
        case SortType::Effect:
            return &EFFECT;
        case SortType::Obtain:
            return &OBTAIN;
        // Null tells FavoritePickerCards to leave the order alone; a sort type without a chain of
        // its own ends up here.
        default:
            return nullptr;
    }
}

// Widens every key to a signed 64-bit number, so that different kinds of key fit one array and can
// be negated for a descending order.
std::int64_t ValueOf(const Infrastructure::Data::Team::EditCardData& card, Key key) {
    switch (key) {
        case Key::Rarity:
            return static_cast<std::int64_t>(card.RarityType());
        case Key::Level:
            return card.Level();
        case Key::Effect:
            return card.EffectValue();
        case Key::Obtain:
            return card.TimeStamp().Ticks();
        case Key::FighterAscending:
            return card.FighterID();
        case Key::CardIdDescending:
            return card.ID();
    }
    // Reached only by a value that is none of the enumerators, since the switch returns for each
    // of them.
    return 0;
}

// The scene root is dereferenced without a check, so it must exist before anything here reaches
// for the cache.
Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

Cache::TeamCache& TeamCache() {
    return Root().App()->TeamCache();
}

template <class T>
void AddOnce(std::vector<T>& list, T value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

}  // namespace

FavoriteCards FavoritePickerCards(const FavoriteCards& cards, const CardFilterData* filter,
                                  const CardSortData* sort) {
    FavoriteCards shown;
    shown.reserve(cards.size());
    for (const Card& card : cards) {
        // Null records are dropped even without a filter, because the key reading below and
        // UpdateCardIcon dereference every listed card.
        if (!card) {
            continue;
        }
        // A null filter lets every card through, but a filter with an empty fighter list lets none
        // through.
        if (filter != nullptr) {
            const auto& fighters = filter->FighterIDList();
            if (std::find(fighters.begin(), fighters.end(), card->FighterID()) == fighters.end()) {
                continue;
            }
        }
        shown.push_back(card);
    }
    const Chain* chain = sort != nullptr ? ChainOf(sort->SortType()) : nullptr;
    if (chain == nullptr) {
        return shown;
    }
    // A non-null chain implies a non-null sort, so the dereference needs no check of its own.
    const bool descending = sort->Order() == CardSortData::OrderType::DESCENDING;
    // Every key signed so that it ascends; the ordering reads each card's keys once and compares those.
    return Platform::Seq::OrderBy(shown,
                                  [chain, descending](const Card& card) {
                                      // For the Lv chain in descending order, a card with level
                                      // 40, fighter 3 and id 1001 gets keys starting -40, 3,
                                      // -1001. A level 50 card starts with -50 and so comes first.
                                      // In ascending order the first key is 40, while the next two
                                      // stay 3 and -1001.
                                      std::array<std::int64_t, 6> keys{};
                                      for (std::size_t k = 0; k < chain->size(); ++k) {
                                          const Key key = (*chain)[k];
                                          const std::int64_t value = ValueOf(*card, key);
                                          const bool down = key == Key::CardIdDescending ||
                                                            (key != Key::FighterAscending && descending);
                                          keys[k] = down ? -value : value;
                                      }
                                      return keys;
                                  })
        .Items();
}

// An empty card list gives a filter with no fighters, which in turn lists nothing.
CardFilterData DefaultFavoriteFilter(const FavoriteCards& cards) {
    std::vector<CardFilterData::Attribute> attributes;
    std::vector<std::int32_t> fighters;
    std::vector<CardFilterData::Rarity> rarities;
    for (const Card& card : cards) {
        if (card) {
            AddOnce(attributes, card->AttributeType());
            AddOnce(fighters, card->FighterID());
            AddOnce(rarities, card->RarityType());
        }
    }
    return CardFilterData(std::move(attributes), std::move(fighters), std::move(rarities));
}

void FavoriteCardSelectDialog::OnInit() {
    SetButtonText("閉じる");
    SetTitle("お気に入りカード");
    // The callback has to return a task, and closing leaves nothing to wait for, so it returns a
    // completed one.
    RegisterClickButtonCallback([this]() -> Platform::Task<void> {
        Close();
        return Platform::Tasks::CompletedTask();
    });
}

// Read from the cache on every call, so the dialog keeps no copy that could go stale. The record
// can be null, and callers fall back to Rare or descending.
FavoriteCardSelectDialog::SortRecord FavoriteCardSelectDialog::SortData() const {
    return TeamCache().FavoriteSortData();
}

FavoriteCardSelectDialog::FilterRecord FavoriteCardSelectDialog::FilterData() const {
    return TeamCache().FavoriteFilterData();
}

// Reads m_cardDataList, which therefore has to be set first. It leaves the chosen flag alone, so
// SetCursor can rebuild the default on the next opening.
void FavoriteCardSelectDialog::StoreDefaultFilter() {
    TeamCache().SaveFavoriteFilterData(
        std::make_shared<const CardFilterData>(DefaultFavoriteFilter(m_cardDataList)));
}

// Every record must be non-null, because each is dereferenced. The list is taken by value and so
// stays alive across the wait. Call it once: each successful run appends another MAX_CARDITEM_CNT
// views.
Platform::Engine::OwnedTask<bool> FavoriteCardSelectDialog::Inintialize(Cards cardDatas,
                                                                        std::int32_t cardMax) {
    std::vector<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>> loads;
    for (const Card& card : cardDatas) {
        // The icon follows the card's awakening state at this moment; it is stored by uid and not
        // chosen again later.
        loads.push_back(Common::Card::Assets().LoadCardIcon(
            card->IsAwaken() ? card->AwakeningAfterIconResourceID() : card->AwakeningBeforeIconResourceID()));
    }
    Platform::Task<std::vector<std::shared_ptr<Platform::Assets::Sprite>>> loading =
        Platform::Tasks::WhenAll(std::move(loads));
    const auto icons = co_await loading;
    // One missing icon fails the whole call. The check stands before the first write to a member,
    // so a failed call leaves the dialog as it was.
    if (std::any_of(icons.begin(), icons.end(), [](const auto& icon) { return icon == nullptr; })) {
        co_return false;
    }
    // The loads were queued in card order and WhenAll returns its results in that order, so
    // icons[i] belongs to cardDatas[i].
    for (std::size_t i = 0; i < cardDatas.size(); ++i) {
        m_spriteDic[cardDatas[i]->UID()] = icons[i];
    }
    std::vector<Platform::Engine::RectTransform*> views;
    // The number of views is fixed whatever the number of cards: the scroll rebinds the same 28
    // views to other list positions as the player moves.
    for (std::int32_t k = 0; k < MAX_CARDITEM_CNT; ++k) {
        Platform::Engine::GameObject* view = &MakeCardIconView(
            m_picker.cardIconTemplate, m_picker.iconParent, CARD_ICON_SCALE,
            [this](std::int32_t index, Platform::Engine::GameObject& item) { UpdateCardIcon(index, item); });
        if (auto* icon = view->GetComponentInChildren<Common::Card::FullCardIcon>(true)) {
            icon->SetCanvasGroup(m_picker.blinkCanvasGroup);
            // The handler uses the card the icon passes at the time of the tap. Capturing a card
            // here would go wrong once the view is recycled for another one. Only the uid is
            // passed on, and OnClickCard finds the edit record for it.
            icon->RegisterClickEvent(
                [this](Common::Card::CardIconBase::CardRecord card) -> Platform::Task<void> {
                    if (card == nullptr) {
                        return Platform::Tasks::CompletedTask();
                    }
                    return OnClickCard(card->UID());
                });
        }
        m_iconViews.push_back(view);
        views.push_back(view->GetRectTransform());
    }
    // The lists are filled before the scroll is initialized, because binding a view reads
    // m_sortCardDataList, and before the default filter is stored, because that reads
    // m_cardDataList.
    m_cardDataList = cardDatas;
    m_initialCardDataList = cardDatas;
    m_sortCardDataList = cardDatas;
    if (m_picker.itemRecyclingScroll != nullptr) {
        m_picker.itemRecyclingScroll->Initialize(Scroll::MakeRecyclableDataList(m_sortCardDataList), views);
    }
    Cache::TeamCache& cache = TeamCache();
    // A sort already in the cache is kept, so the player's last choice survives reopening the
    // scene; only a missing one is replaced by Rare, descending.
    if (!cache.ExistsCache() || !cache.FavoriteSortData()) {
        cache.SaveFavoriteSortData(
            std::make_shared<const CardSortData>(SortType::Rare, CardSortData::OrderType::DESCENDING));
    }
    // A stored filter is kept only if the player chose it. A default left from an earlier opening
    // is rebuilt from the current cards.
    if (!cache.IsFavoriteFilterChosen() || !cache.FavoriteFilterData()) {
        StoreDefaultFilter();
    }
    UpdateOrderButton();
    if (m_picker.cardNumText != nullptr) {
        // Counts all the cards given, not those left by the filter: 120 cards with a maximum of
        // 300 read "120 / 300".
        m_picker.cardNumText->SetText(std::to_string(cardDatas.size()) + " / " + std::to_string(cardMax));
    }
    co_return true;
}

// Skips null records and returns null for an unknown uid, so callers can use the result as a
// membership test too.
FavoriteCardSelectDialog::CardRecord FavoriteCardSelectDialog::FindCard(const Cards& cards,
                                                                        std::int64_t uid) const {
    for (const Card& card : cards) {
        if (card && card->UID() == uid) {
            return card;
        }
    }
    return nullptr;
}

// A selectCardUID of 0 means the slot is empty. The favourites list has to be stored before the
// lookup, which searches it. A uid that is not in that list also gives a null selection and a
// before uid of 0, so the slot is then treated as empty.
void FavoriteCardSelectDialog::SetCursor(std::int32_t slot, std::int64_t selectCardUID,
                                         std::int64_t leaderCardUID, Cards editCardDataList) {
    m_slot = slot;
    m_leaderCardUID = leaderCardUID;
    m_favoriteList = std::move(editCardDataList);
    m_selectedCardData = selectCardUID != 0 ? FindCard(m_favoriteList, selectCardUID) : nullptr;
    m_beforeCardUID = m_selectedCardData ? m_selectedCardData->UID() : 0;
    // Cards of fighters obtained since the default was made are listed too, until the player picks a filter.
    if (!TeamCache().IsFavoriteFilterChosen()) {
        StoreDefaultFilter();
    }
    // Opened first: icon views awakening with the dialog clear their selection frame, which the binding sets.
    Open();
    UpdateSortCardDatas();
}

// Always starts from the full m_cardDataList, so widening a filter brings cards back. The local
// shared pointers keep both records alive while raw pointers to them are in use.
void FavoriteCardSelectDialog::UpdateSortCardDatas() {
    const FilterRecord filter = FilterData();
    const SortRecord sort = SortData();
    m_sortCardDataList = FavoritePickerCards(m_cardDataList, filter.get(), sort.get());
    if (m_picker.itemRecyclingScroll != nullptr) {
        m_picker.itemRecyclingScroll->SetDataList(Scroll::MakeRecyclableDataList(m_sortCardDataList));
    }
}

// Shows exactly one of the two order buttons, if both are set. A missing sort counts as
// descending, in line with the default that Inintialize stores.
void FavoriteCardSelectDialog::UpdateOrderButton() {
    const SortRecord sort = SortData();
    const bool ascending = sort && sort->Order() == CardSortData::OrderType::ASCENDING;
    if (m_picker.ascendingButton != nullptr) {
        m_picker.ascendingButton->SetActive(ascending);
    }
    if (m_picker.descendingButton != nullptr) {
        m_picker.descendingButton->SetActive(!ascending);
    }
}

void FavoriteCardSelectDialog::UpdateCardIcon(std::int32_t index, Platform::Engine::GameObject& iconObject) {
    // An index outside the shown list leaves the view untouched, which covers a list shorter than
    // the set of views.
    if (index < 0 || static_cast<std::size_t>(index) >= m_sortCardDataList.size()) {
        return;
    }
    auto* icon = iconObject.GetComponentInChildren<Common::Card::FullCardIcon>(true);
    if (icon == nullptr) {
        return;
    }
    const Card& card = m_sortCardDataList[index];
    icon->SetCardData(card);
    const auto sprite = m_spriteDic.find(card->UID());
    icon->SetCardIcon(sprite != m_spriteDic.end() ? sprite->second : nullptr);
    icon->SetCanvasGroup(m_picker.blinkCanvasGroup);
    icon->SetSelectState(m_selectedCardData != nullptr && m_selectedCardData->UID() == card->UID());
    // A recycled icon still has an entry for its previous card. If a view goes from uid 5 to uid
    // 9, the entry for 5 is removed here and one for 9 is added below. Otherwise
    // SetSelectShowCardIcon could find uid 5 and change the frame of a view that now shows card 9.
    std::erase_if(m_showCardIconList, [icon](const Common::Card::ShowCardIcon& entry) {
        return entry.GetFullCardIcon() == icon;
    });
    icon->SetEntryState(false, FindCard(m_favoriteList, card->UID()) != nullptr);
    m_showCardIconList.emplace_back(card->UID(), icon);
}

// Does nothing when the card is not bound to a view. When it scrolls in, UpdateCardIcon sets its
// frame from m_selectedCardData.
void FavoriteCardSelectDialog::SetSelectShowCardIcon(std::int64_t uid, bool isSelect) {
    for (const Common::Card::ShowCardIcon& entry : m_showCardIconList) {
        if (entry.UID() == uid) {
            entry.GetFullCardIcon()->SetSelectState(isSelect);
            return;
        }
    }
}

// The callback arguments tell the cases apart. With card A in the slot, tapping B sends (A, B,
// slot, uid A, uid B), and tapping A sends (A, null, slot, uid A, uid A). With an empty slot,
// tapping B sends (null, B, slot, 0, uid B). A uid that is not in the initial list ends the call
// after the tap sound.
Platform::Engine::OwnedTask<void> FavoriteCardSelectDialog::OnClickCard(std::int64_t uid) {
    Common::Card::PlayTapSound();
    const Card chosen = FindCard(m_initialCardDataList, uid);
    if (chosen == nullptr) {
        co_return;
    }
    // Copied so that registering another callback during the wait cannot destroy the function that
    // is still running.
    CardCallback callback = m_onClickCardButtonCallback;
    if (m_selectedCardData != nullptr) {
        // Held locally because SetCursor may replace m_selectedCardData while the callback is
        // awaited, and the old card's uid is still needed afterwards.
        const Card selected = m_selectedCardData;
        // Replacing one card with another has no leader check; only the removal and the placing
        // into an empty slot below have one.
        if (selected->UID() != uid) {
            if (callback) {
                Platform::Task<void> changing = callback(selected, chosen, m_slot, m_beforeCardUID, uid);
                co_await changing;
            }
            SetSelectShowCardIcon(selected->UID(), false);
        } else if (uid != m_leaderCardUID && callback) {
            Platform::Task<void> removing = callback(selected, nullptr, m_slot, m_beforeCardUID, uid);
            co_await removing;
        }
    } else if (uid != m_leaderCardUID && callback) {
        Platform::Task<void> placing = callback(nullptr, chosen, m_slot, m_beforeCardUID, uid);
        co_await placing;
    }
    SetSelectShowCardIcon(uid, true);
}

Platform::Engine::OwnedTask<void> FavoriteCardSelectDialog::OnClickFilterButton() {
    Common::Card::PlayTapSound();
    if (m_onClickFilterButtonCallback) {
        FilterCallback callback = m_onClickFilterButtonCallback;
        // The task brings no filter back; a confirmed choice enters the dialog through FilterCard.
        Platform::Task<void> filtering = callback(FilterData());
        co_await filtering;
    }
}

Platform::Engine::OwnedTask<void> FavoriteCardSelectDialog::OnClickSortButton() {
    Common::Card::PlayTapSound();
    if (m_onClickSortButtonCallback) {
        const SortRecord sort = SortData();
        SortCallback callback = m_onClickSortButtonCallback;
        // Only the sort type is handed over, since the order has its own button.
        Platform::Task<void> sorting = callback(sort ? sort->SortType() : SortType::Rare);
        co_await sorting;
    }
}

void FavoriteCardSelectDialog::OnClickOrderChangeButton() {
    Common::Card::PlayTapSound();
    const SortRecord sort = SortData();
    // Cached records are shared as const, so a copy is flipped and stored and other holders of the
    // old record see no change. Without a record the default descending order is flipped, giving
    // Rare ascending.
    auto flipped = std::make_shared<CardSortData>(
        sort ? *sort : CardSortData(SortType::Rare, CardSortData::OrderType::DESCENDING));
    flipped->ChangeOrder();
    TeamCache().SaveFavoriteSortData(std::move(flipped));
    UpdateOrderButton();
    UpdateSortCardDatas();
}

void FavoriteCardSelectDialog::FilterCard(FilterRecord cardFilterData) {
    Cache::TeamCache& cache = TeamCache();
    cache.SaveFavoriteFilterData(std::move(cardFilterData));
    // From here on SetCursor stops overwriting the filter with the default, so the flag must be
    // set together with the stored filter.
    cache.SetFavoriteFilterChosen(true);
    UpdateSortCardDatas();
}

// Keeps the current order: changing from Rare descending to Lv gives Lv descending. The order
// buttons therefore need no update.
void FavoriteCardSelectDialog::SortCard(SortType sortType) {
    const SortRecord sort = SortData();
    auto chosen =
        std::make_shared<CardSortData>(sortType, sort ? sort->Order() : CardSortData::OrderType::DESCENDING);
    TeamCache().SaveFavoriteSortData(std::move(chosen));
    UpdateSortCardDatas();
}

}  // namespace VRDA::UI::Scene::Team::HEN001::UI
