/*
 * Shows the card album as a recycled grid. Initialize keeps the full card list, loads the icons
 * and creates a fixed number of tiles, which the scroll component refills through UpDataCardIcon
 * as they come into use. The order, owned-only, filter and sort controls change m_view and then
 * call Resort, which rebuilds the shown list from the full one. A tap on an owned card goes to
 * CardAlbumCheck, which confirms an unread card with the server before handing it to the
 * registered callback.
 */
#include "ui/scene/album/alb003/ui/CardAlbumUIPanel.h"

#include <algorithm>
#include <utility>

#include "infrastructure/api/IAlbumApi.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Image.h"
#include "ui/api/GameApiManager.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/scene/common/CardFilterData.h"
#include "ui/scene/common/card/SimpleCardIcon.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Album::ALB003::UI {
namespace {

using SE = Project::SoundManager::SE;
using Response = Infrastructure::Api::IAlbumApi::ResponseSimple;
using Common::Card::SimpleCardIcon;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

}  // namespace

// The steps depend on each other: the view has to list the values present before sorting, and the
// icons and the sorted list must be ready before the scroll starts filling tiles.
Platform::Engine::OwnedTask<void> CardAlbumUIPanel::Initialize(CardAlbumList cardAlbumDatas) {
    m_cardAlbumList = std::move(cardAlbumDatas);
    m_fighterIdList = DistinctFighterIds(m_cardAlbumList);
    m_rarityList = DistinctRarities(m_cardAlbumList);
    // Starts with each value that occurs in the list selected, so nothing is filtered out; empty
    // lists here would hide the whole album.
    m_view = CardAlbumView{.attributes = DistinctAttributes(m_cardAlbumList),
                           .fighters = m_fighterIdList,
                           .rarities = m_rarityList,
                           .isFighterIdSort = true,
                           .isAscendingOrder = true,
                           .isPossession = false};
    // The new marks are kept apart from the card records, so a confirmation can clear one without
    // changing the record.
    m_cardAlbumUnreadDic.clear();
    for (const CardRecord& card : m_cardAlbumList) {
        if (card)
            m_cardAlbumUnreadDic[card->ID()] = card->IsNew();
    }
    Platform::Engine::OwnedTask<void> loading = ResourceLoad(m_cardAlbumList);
    co_await loading;
    m_cardAlbumSortList = SortAlbumData(true, true);

    std::vector<Platform::Engine::RectTransform*> objects;
    m_icons.clear();
    Platform::Engine::GameObject* parent =
        m_parts.scrollViewTransform ? m_parts.scrollViewTransform : &GetGameObject();
    // The number of tiles is fixed however many cards there are; the scroll moves them over the
    // list.
    for (std::int32_t i = 0; i < SCROLL_OBJECT_NUM; ++i) {
        Platform::Engine::GameObject* object =
            Platform::Engine::Templates::Instantiate(m_parts.cardIconTemplate, parent);
        object->GetTransform().SetLocalScale({1, 1, 1});
        auto& refresh =
            object->AddComponent<::VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>();
        // The scroll passes an index into the list it was last given, which is
        // m_cardAlbumSortList, so that list and the scroll's data have to be replaced together.
        refresh.RegisterUpDataCallBack(
            [this](std::int32_t index, Platform::Engine::GameObject& item) { UpDataCardIcon(index, item); });
        if (auto* icon = object->GetComponent<SimpleCardIcon>())
            m_icons.push_back(icon);
        objects.push_back(object->GetRectTransform());
    }
    // Set to match isPossession, which has just been reset to false.
    if (m_parts.possessionToggle)
        m_parts.possessionToggle->SetState(false);
    ShowDirection();
    if (m_parts.infinityScroll) {
        m_parts.infinityScroll->Initialize(
            ::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_cardAlbumSortList), objects);
    }
}

// Takes the list by value, so the coroutine has its own copy to walk while it waits.
Platform::Engine::OwnedTask<void> CardAlbumUIPanel::ResourceLoad(CardAlbumList cards) {
    // Works in batches, the last one possibly shorter. If the batch size were 10, 25 cards would
    // go as 0 to 9, 10 to 19 and 20 to 24.
    for (std::size_t start = 0; start < cards.size(); start += SYNCHRONOUS_LOAD_IMAGE) {
        const std::size_t end = std::min(cards.size(), start + SYNCHRONOUS_LOAD_IMAGE);
        std::vector<Platform::Task<SpritePtr>> batch;
        // A null card still gets a request with an empty id, so sprites[i - start] keeps matching
        // cards[i].
        for (std::size_t i = start; i < end; ++i)
            batch.push_back(
                Root().Asset()->LoadCardIcon(cards[i] ? cards[i]->CardIconResourceId() : std::string()));
        std::vector<SpritePtr> sprites;
        // The whole batch is awaited before anything is stored, and its results keep the order of
        // the cards.
        for (auto& load : batch)
            sprites.push_back(co_await load);
        for (std::size_t i = start; i < end; ++i) {
            SpritePtr& sprite = sprites[i - start];
            // The first icon that did not load ends the loading: the cards after it keep none.
            if (!sprite || !cards[i])
                co_return;
            // Keyed by card id and not by position, so sorting and filtering do not disturb the
            // icons.
            m_cardAlbumSpriteDic[cards[i]->ID()] = std::move(sprite);
        }
    }
}

Platform::Engine::OwnedTask<void> CardAlbumUIPanel::OnClickFilterButton() {
    Root().Sound()->PlaySe(SE::ButtonTap_Common);
    if (!m_onClickFilterCallback)
        co_return;
    // Copied because the member could be replaced while the call is being awaited; the copy stays
    // in the coroutine frame.
    const FilterCallback callback = m_onClickFilterCallback;
    Platform::Task<void> filtering = callback(m_view.attributes, m_view.fighters, m_view.rarities);
    co_await filtering;
}

Platform::Engine::OwnedTask<void> CardAlbumUIPanel::OnClickSortButton() {
    Root().Sound()->PlaySe(SE::ButtonTap_Common);
    if (!m_onClickSortCallback)
        co_return;
    const SortCallback callback = m_onClickSortCallback;
    Platform::Task<void> sorting = callback();
    co_await sorting;
}

// Flips the direction of the current key alone; the tie-breakers inside SortCardAlbum stay as they
// are.
void CardAlbumUIPanel::OnClickOrderButton() {
    Root().Sound()->PlaySe(SE::ButtonTap_Common);
    m_view.isAscendingOrder = !m_view.isAscendingOrder;
    ShowDirection();
    Resort();
}

void CardAlbumUIPanel::OnClickPossessionButton() {
    Root().Sound()->PlaySe(SE::ButtonTap_Common);
    m_view.isPossession = !m_view.isPossession;
    if (m_parts.possessionToggle)
        m_parts.possessionToggle->SetState(m_view.isPossession);
    Resort();
}

// Replaces the three lists whole. Key, direction and the owned-only flag are kept, so the new
// filter combines with them.
void CardAlbumUIPanel::SetFilter(const Common::CardFilterData& filterData) {
    m_view.rarities = filterData.RarityList();
    m_view.fighters = filterData.FighterIDList();
    m_view.attributes = filterData.AttributeList();
    Resort();
}

// Choosing a key also resets the direction: fighter starts ascending, rarity starts descending
// with the highest first. A direction set earlier with the order button is lost, even if the same
// key is confirmed again.
void CardAlbumUIPanel::SetSort(bool isFighter) {
    m_view.isFighterIdSort = isFighter;
    m_view.isAscendingOrder = isFighter;
    ShowDirection();
    Resort();
}

// Gives the scroll the current list once more when the panel has finished showing. The parameter
// is a copy, so moving it back into the member is harmless.
void CardAlbumUIPanel::OnFinishShow() {
    SortCardIcon(m_cardAlbumSortList);
}

void CardAlbumUIPanel::ShowDirection() {
    if (m_parts.orderImage)
        m_parts.orderImage->SetSprite(m_view.isAscendingOrder ? m_parts.orderArrowUpButton
                                                              : m_parts.orderArrowDownButton);
}

// Starts from the full list each time, so cards hidden by an earlier filter can come back.
void CardAlbumUIPanel::Resort() {
    SortCardIcon(SortAlbumData(m_view.isFighterIdSort, m_view.isAscendingOrder));
}

// Works on a copy of m_view, which keeps the method const; filter and owned-only come from the
// member, key and direction from the arguments.
CardAlbumList CardAlbumUIPanel::SortAlbumData(bool isFighter, bool ascending) const {
    CardAlbumView view = m_view;
    view.isFighterIdSort = isFighter;
    view.isAscendingOrder = ascending;
    return SortCardAlbum(m_cardAlbumList, view);
}

// The member is replaced before the scroll gets its data, since tile updates look cards up in the
// member by index.
void CardAlbumUIPanel::SortCardIcon(CardAlbumList list) {
    m_cardAlbumSortList = std::move(list);
    if (m_parts.infinityScroll)
        m_parts.infinityScroll->SetDataList(
            ::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_cardAlbumSortList));
}

void CardAlbumUIPanel::UpDataCardIcon(std::int32_t index, Platform::Engine::GameObject& item) {
    auto* icon = item.GetComponent<SimpleCardIcon>();
    // An index outside the current list leaves the tile as it is. The card itself needs no null
    // check, as SortCardAlbum has dropped null records.
    if (icon == nullptr || index < 0 || static_cast<std::size_t>(index) >= m_cardAlbumSortList.size())
        return;
    const CardRecord& card = m_cardAlbumSortList[static_cast<std::size_t>(index)];
    // An owned card whose icon is missing (its load failed, or an earlier one ended the loading)
    // shows the empty picture, as a card not owned does.
    SpritePtr picture;
    if (card->IsPossession()) {
        const auto found = m_cardAlbumSpriteDic.find(card->ID());
        if (found != m_cardAlbumSpriteDic.end())
            picture = found->second;
    }
    icon->SetCardIcon(std::move(picture));
    icon->SetCardDetailData(card->DetailData());
    const auto unread = m_cardAlbumUnreadDic.find(card->ID());
    // A card without an entry counts as read.
    icon->SetNewState(unread != m_cardAlbumUnreadDic.end() && unread->second);
    icon->SetScale(ICON_SCALE, ICON_SCALE, ICON_SCALE);
    // The tile may have shown another card before, and its old click handler must not remain,
    // least of all on a card not owned.
    icon->ClearClickEvent();
    if (!card->IsPossession()) {
        icon->SetInteractable(false);
        return;
    }
    icon->SetInteractable(true);
    // The id is captured along with the index because the list can be sorted anew after binding,
    // and the id alone then still identifies the card.
    const std::int32_t id = card->ID();
    icon->RegisterClickCardAlbumEvent([this, id, icon, index](DetailRecord detail) -> Platform::Task<void> {
        return CardAlbumCheck(id, std::move(detail), icon, index);
    });
}

// An unread card costs a server call and a card already read does not. The detail, icon and index
// are those bound to the tile when it was last filled.
Platform::Engine::OwnedTask<void> CardAlbumUIPanel::CardAlbumCheck(std::int32_t id, DetailRecord detail,
                                                                   SimpleCardIcon* icon, std::int32_t index) {
    Project::SceneRoot& root = Root();
    if (m_cardAlbumUnreadDic[id]) {
        root.SetActiveLoadingAnime(true);
        Platform::Task<Response> confirming = root.Api()->AlbumApi().SetCardAlbumConfirmation(id);
        const Response response = co_await confirming;
        root.SetActiveLoadingAnime(false);
        // On failure the mark stays and no detail opens, so the next tap tries the confirmation
        // again.
        if (!response.IsSuccess())
            co_return;
    }
    if (icon)
        icon->SetNewState(false);
    // Recorded here as well as on the icon, or the mark would return when the card's tile is next
    // refilled.
    m_cardAlbumUnreadDic[id] = false;
    // The grid may have been re-sorted during the confirmation: the card is looked up by its id.
    CardRecord card;
    // The quick path: the index still points at the same card if nothing was re-sorted. The range
    // is checked first because a filter may have shortened the list.
    if (index >= 0 && static_cast<std::size_t>(index) < m_cardAlbumSortList.size() &&
        m_cardAlbumSortList[static_cast<std::size_t>(index)]->ID() == id) {
        card = m_cardAlbumSortList[static_cast<std::size_t>(index)];
    } else {
        // Searches the full list and not the shown one, as a new filter may have hidden the card.
        // If the tap was at index 8 and 5 cards are left, the card is still found here.
        const auto found =
            std::find_if(m_cardAlbumList.begin(), m_cardAlbumList.end(),
                         [id](const CardRecord& record) { return record && record->ID() == id; });
        if (found == m_cardAlbumList.end())
            co_return;
        card = *found;
    }
    root.Sound()->PlaySe(SE::ButtonTap_Common);
    if (m_onClickCardIconCallback) {
        // Started, not awaited: the detail dialog runs on its own.
        Platform::Task<void> opening =
            m_onClickCardIconCallback(std::move(detail), card, card->IsAwakening());
    }
}

}  // namespace VRDA::UI::Scene::Album::ALB003::UI
