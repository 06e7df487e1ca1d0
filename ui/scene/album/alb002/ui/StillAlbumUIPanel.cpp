/*
 * Runs the still album's tabs, filters, tiles and full screen view. Initialize converts the
 * records to rows, loads the main tab's pictures and builds a fixed set of recycled tiles; each
 * change of tab or filter then goes through ChangeStillAlbum, which loads what is lacking and
 * rebuilds m_shown. The scroll calls UpDataStillAlbum with an index into m_shown, so that list and
 * the one given to the scroll must be replaced together. Pictures and new marks are kept by
 * thumbnail resource id and outlast tab changes. A tap on an open still confirms it if new, then
 * loads and shows the large picture.
 */
#include "ui/scene/album/alb002/ui/StillAlbumUIPanel.h"

#include <algorithm>
#include <utility>

#include "infrastructure/api/IAlbumApi.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "ui/api/GameApiManager.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/scene/album/alb002/ui/StillPanel.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Album::ALB002::UI {
namespace {

using SE = Project::SoundManager::SE;
using Response = Infrastructure::Api::IAlbumApi::ResponseSimple;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

// Animation and touch switch together, so no taps are taken while a load runs. There is no nesting
// count: the first Busy(false) ends the state for everyone.
void Busy(bool busy) {
    Root().SetActiveLoadingAnime(busy);
    Root().SetEnableTouch(!busy);
}

Platform::Task<Response> Confirm(StillTab tab, std::int32_t id) {
    auto& album = Root().Api()->AlbumApi();
    switch (tab) {
        case StillTab::Fighter:
            return album.SetFighterStillAlbumConfirmation(id);
        case StillTab::Event:
            return album.SetEventStillAlbumConfirmation(id);
        // Main shares the return below the switch, which also gives the function a result for a
        // value outside the enum.
        case StillTab::Main:
            break;
    }
    return album.SetMainStillAlbumConfirmation(id);
}

}  // namespace

Platform::Engine::OwnedTask<void> StillAlbumUIPanel::Initialize(MainList mainStills,
                                                                FighterList fighterStills,
                                                                EventList eventStills) {
    // The tab's enum value is the index into m_rows: Main 0, Fighter 1, Event 2.
    m_rows[static_cast<std::size_t>(TabType::Main)] = StillRows(mainStills);
    m_rows[static_cast<std::size_t>(TabType::Fighter)] = StillRows(fighterStills);
    m_rows[static_cast<std::size_t>(TabType::Event)] = StillRows(eventStills);
    m_fighterIgnoreList.clear();
    // Despite its name, the list holds the fighters to show. Starting with every fighter present
    // makes the first visit unfiltered. A fighter with three stills is entered three times, which
    // the membership test does not mind.
    for (const StillRow& row : Rows(TabType::Fighter))
        m_fighterIgnoreList.push_back(row.fighterId);
    m_nowTabType = TabType::Main;
    m_isPossession = false;
    // Only the main tab is loaded here; the others load their pictures when first selected.
    Platform::Engine::OwnedTask<void> loading = LoadResource(TabType::Main);
    co_await loading;

    std::vector<Platform::Engine::RectTransform*> objects;
    m_tiles.clear();
    Platform::Engine::GameObject* parent =
        m_parts.scrollViewTransform ? m_parts.scrollViewTransform : &GetGameObject();
    // The number of tiles is fixed by SCROLL_ITEM_MAKE and does not depend on the number of
    // stills, since the scroll reuses them.
    for (std::int32_t i = 0; i < SCROLL_ITEM_MAKE; ++i) {
        Platform::Engine::GameObject* object =
            Platform::Engine::Templates::Instantiate(m_parts.stillPanelTemplate, parent);
        object->GetTransform().SetLocalScale({1, 1, 1});
        auto* refresh =
            object->GetComponent<::VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>();
        // The component is added only when the template lacks it, so a tile does not end up with a
        // second one.
        if (refresh == nullptr)
            refresh =
                &object->AddComponent<::VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>();
        refresh->RegisterUpDataCallBack([this](std::int32_t index, Platform::Engine::GameObject& tile) {
            UpDataStillAlbum(index, tile);
        });
        if (StillPanel* tile = object->GetComponent<StillPanel>())
            m_tiles.push_back(tile);
        objects.push_back(object->GetRectTransform());
    }
    m_shown = ShownList();
    if (m_parts.infinityScroll)
        m_parts.infinityScroll->Initialize(::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_shown),
                                           objects);
    if (m_parts.fighterFilterObject)
        m_parts.fighterFilterObject->SetActive(false);
    SetPossessionToggle();
    if (m_parts.toggleButtonGroup) {
        m_parts.toggleButtonGroup->SetOnState(static_cast<std::int32_t>(TabType::Main));
        // The toggle's index is cast straight to a tab, so the toggles must be numbered like the
        // enum.
        m_parts.toggleButtonGroup->RegisterClickEvent(
            [this](::VRDA::UI::Component::Button::ToggleButton& toggle) -> Platform::Task<void> {
                return OnClickTab(static_cast<TabType>(toggle.Index()));
            });
    }
    if (m_parts.emptyMessage)
        m_parts.emptyMessage->SetActive(false);
}

void StillAlbumUIPanel::SetPossessionToggle() {
    if (m_parts.possessionToggle)
        m_parts.possessionToggle->SetState(m_isPossession);
}

// Replaces the fighter list whole and rebuilds the current tab. On a tab other than the fighter
// one the new list has no visible effect until that tab is opened.
Platform::Engine::OwnedTask<void> StillAlbumUIPanel::SetFighterFilter(std::vector<std::int32_t> fighters) {
    m_fighterIgnoreList = std::move(fighters);
    Platform::Engine::OwnedTask<void> changing = ChangeStillAlbum(m_nowTabType);
    co_await changing;
}

Platform::Engine::OwnedTask<void> StillAlbumUIPanel::OnClickFighterFilterButton() {
    Root().Sound()->PlaySe(SE::ButtonTap_Common);
    if (!m_onClickFighterFilterCallback)
        co_return;
    // Called through a local copy, which stays alive during the wait even if another callback is
    // registered meanwhile.
    const FighterFilterCallback callback = m_onClickFighterFilterCallback;
    Platform::Task<void> filtering = callback(m_fighterIgnoreList);
    co_await filtering;
}

Platform::Engine::OwnedTask<void> StillAlbumUIPanel::OnClickPossessionButton() {
    Root().Sound()->PlaySe(SE::ButtonTap_Common);
    m_isPossession = !m_isPossession;
    SetPossessionToggle();
    Platform::Engine::OwnedTask<void> changing = ChangeStillAlbum(m_nowTabType);
    co_await changing;
}

// A tab change drops the owned-only filter, and this must come before ChangeStillAlbum, which
// reads the flag when it builds the list. The fighter filter is kept.
Platform::Engine::OwnedTask<void> StillAlbumUIPanel::OnClickTab(TabType type) {
    m_isPossession = false;
    SetPossessionToggle();
    Root().Sound()->PlaySe(SE::TapChange);
    Platform::Engine::OwnedTask<void> changing = ChangeStillAlbum(type);
    co_await changing;
}

Platform::Engine::OwnedTask<void> StillAlbumUIPanel::ChangeStillAlbum(TabType type) {
    // Set before the load because ShownList reads the member, not the parameter.
    m_nowTabType = type;
    Platform::Engine::OwnedTask<void> loading = LoadResource(type);
    co_await loading;
    // Built only after the load, so the tiles refreshed from this list find their pictures in the
    // dictionary.
    m_shown = ShownList();
    if (m_parts.infinityScroll)
        m_parts.infinityScroll->SetDataList(::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_shown));
    if (m_parts.fighterFilterObject)
        m_parts.fighterFilterObject->SetActive(type == TabType::Fighter);
    // Only the event tab shows the message. With the owned-only filter on, it also appears when
    // events exist but none is owned.
    if (m_parts.emptyMessage)
        m_parts.emptyMessage->SetActive(type == TabType::Event && m_shown.empty());
}

// Loads the thumbnails of a tab that are not yet in the dictionary. It goes through all the tab's
// rows, whatever the filters hide, so a filter change on the same tab finds its pictures already
// there.
Platform::Engine::OwnedTask<void> StillAlbumUIPanel::LoadResource(TabType type) {
    Busy(true);
    std::vector<const StillRow*> wanted;
    for (const StillRow& row : Rows(type)) {
        // Skips a resource loaded earlier or already queued in this pass: rows with resources A,
        // B, A queue A and B once each. Skipping loaded ones also keeps a mark cleared by a tap
        // from being set again from the row's isNew.
        const bool seen = m_stillSpriteDic.contains(row.stillResourcesId) ||
                          std::any_of(wanted.begin(), wanted.end(), [&row](const StillRow* other) {
                              return other->stillResourcesId == row.stillResourcesId;
                          });
        if (!seen)
            wanted.push_back(&row);
    }
    // Copied before the first wait: the rows stay, but the loop below must not read through them
    // into a list a later Initialize replaced.
    std::vector<std::pair<std::string, bool>> keys;
    std::vector<Platform::Task<SpritePtr>> loads;
    for (const StillRow* row : wanted) {
        keys.emplace_back(row->stillResourcesId, row->isNew);
        // All loads are requested before the first is awaited, and loads[i] always belongs to
        // keys[i].
        loads.push_back(Root().Asset()->LoadCardIcon(row->stillResourcesId));
    }
    for (std::size_t i = 0; i < loads.size(); ++i) {
        SpritePtr sprite = co_await loads[i];
        m_stillSpriteDic[keys[i].first] = std::move(sprite);
        // In this dictionary true means the still is new, not that it has been read.
        m_stillReadDic[keys[i].first] = keys[i].second;
    }
    Busy(false);
}

// Fills a recycled tile for the given position in m_shown. A position outside the list, such as 3
// with three rows, leaves the tile untouched.
void StillAlbumUIPanel::UpDataStillAlbum(std::int32_t index, Platform::Engine::GameObject& object) {
    StillPanel* tile = object.GetComponent<StillPanel>();
    if (tile == nullptr || index < 0 || static_cast<std::size_t>(index) >= m_shown.size())
        return;
    const StillRow& row = m_shown[static_cast<std::size_t>(index)];
    // The placeholder stands for a still not owned, and also for an owned one whose picture is
    // missing or null.
    SpritePtr picture = m_parts.noDataSprite;
    if (row.isOpen) {
        const auto found = m_stillSpriteDic.find(row.stillResourcesId);
        if (found != m_stillSpriteDic.end() && found->second)
            picture = found->second;
    }
    const auto read = m_stillReadDic.find(row.stillResourcesId);
    tile->SetPanelData(row.id, std::move(picture), row.title, read != m_stillReadDic.end() && read->second,
                       row.fullScreenResourcesId);
    if (row.isOpen) {
        tile->RegisterClickStillCallback([this](std::int32_t id, std::string full) -> Platform::Task<void> {
            return OnClickStill(id, std::move(full));
        });
    }
}

Platform::Engine::OwnedTask<void> StillAlbumUIPanel::OnClickStill(std::int32_t id,
                                                                  std::string fullScreenResourcesId) {
    Platform::Engine::OwnedTask<void> opening =
        CallConfirmationInterface(id, std::move(fullScreenResourcesId));
    co_await opening;
}

// Confirms a new still with the server, then opens its large picture over the list. A failed
// confirmation ends without a view, while a still that is not new skips the request and goes
// straight to the picture.
Platform::Engine::OwnedTask<void> StillAlbumUIPanel::CallConfirmationInterface(
    std::int32_t id, std::string fullScreenResourcesId) {
    bool success = true;
    Root().Sound()->PlaySe(SE::ButtonTap_Common);
    Busy(true);
    // The tab is fixed before any wait, so the row lookup and the confirmation use the same album;
    // ids are looked up only within that tab.
    const TabType tab = m_nowTabType;
    const auto& rows = Rows(tab);
    const auto record =
        std::find_if(rows.begin(), rows.end(), [id](const StillRow& row) { return row.id == id; });
    if (record != rows.end() && record->isNew) {
        // Copied before the wait so that clearing the mark afterwards does not go through the row
        // again.
        const std::string thumbnail = record->stillResourcesId;
        Platform::Task<Response> confirming = Confirm(tab, id);
        const Response response = co_await confirming;
        success = response.IsSuccess();
        // Cleared whatever the answer: the tile's mark goes with the tap.
        m_stillReadDic[thumbnail] = false;
    }
    SpritePtr sprite;
    if (success) {
        Platform::Task<SpritePtr> loading = Root().Asset()->LoadStillImage(fullScreenResourcesId);
        sprite = co_await loading;
    }
    // Touch is restored on both outcomes, before the early return.
    Busy(false);
    if (!success)
        co_return;
    Platform::Engine::GameObject* parent =
        m_parts.stillViewTransform ? m_parts.stillViewTransform : &GetGameObject();
    // The view is made from the same template as the tiles; SetFullScreen is what turns this copy
    // into the large picture.
    Platform::Engine::GameObject* view =
        Platform::Engine::Templates::Instantiate(m_parts.stillPanelTemplate, parent);
    view->GetTransform().SetLocalScale({1, 1, 1});
    if (StillPanel* still = view->GetComponent<StillPanel>())
        still->SetFullScreen(std::move(sprite));
}

std::vector<StillRow> StillAlbumUIPanel::ShownList() const {
    return FilterStillRows(Rows(m_nowTabType), m_nowTabType, m_isPossession, m_fighterIgnoreList);
}

// Returns the first full screen StillPanel under the view's parent, or null when that parent is
// unset or holds none.
StillPanel* StillAlbumUIPanel::FullScreenView() const {
    if (m_parts.stillViewTransform == nullptr)
        return nullptr;
    for (StillPanel* still : m_parts.stillViewTransform->GetComponentsInChildren<StillPanel>(false)) {
        if (still->IsFullScreen())
            return still;
    }
    return nullptr;
}

}  // namespace VRDA::UI::Scene::Album::ALB002::UI
