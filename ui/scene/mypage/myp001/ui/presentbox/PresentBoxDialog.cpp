/*
 * Shows the waiting presents and the received history as two paged lists. The full lists are kept
 * in m_presentListAll and m_historyListAll, the presents with a limit date in m_refinePresentList,
 * and the current page in m_presentList or m_historyList, which the row callbacks read. A change
 * of tab, order, filter or page goes through SetPage, which cuts the page and passes it to the
 * scroll by way of UpdateList. UpdateList does nothing until Init has set up the rows and
 * m_isScrollReady is true. Icons are loaded before a list is shown, so filling a row only looks
 * them up.
 */
#include "ui/scene/mypage/myp001/ui/presentbox/PresentBoxDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/scene/mypage/myp001/ui/TabState.h"
#include "ui/scene/mypage/myp001/ui/presentbox/History.h"
#include "ui/scene/mypage/myp001/ui/presentbox/Present.h"
#include "ui/shell/defines/MypageConstant.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox {

namespace {

using Defines::MypageConstant;
using VRDA::UI::Component::Scroll::ItemRecyclingScroll;
using VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent;
using VRDA::UI::Component::Scroll::MakeRecyclableDataList;

// Page cutting, page count and the arrows' visibility all use this one size, so they agree on
// where a page ends.
constexpr std::int32_t PAGE = MypageConstant::PRESENTBOX_PAGE_ELEMENT_COUNT;

void Show(Platform::Engine::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

// A list shorter than count comes back whole, since std::min keeps the end iterator inside it.
template <class List>
List FirstOf(const List& list, std::size_t count) {
    return List(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(count, list.size())));
}

// Cuts out one page, counted from 1. With 50 to a page and 120 entries, page 3 covers indexes 100
// to 119, and page 4 would start at 150, so it comes back empty. Pages below 1 are treated as page
// 1.
template <class List>
List PageOf(const List& list, std::int32_t page) {
    const auto from = static_cast<std::size_t>(PAGE) * static_cast<std::size_t>(std::max(page - 1, 0));
    // Has to come before the copy: with from beyond the size, to would be smaller than from and
    // the range would run backwards.
    if (from >= list.size())
        return {};
    const std::size_t to = std::min(list.size(), from + static_cast<std::size_t>(PAGE));
    return List(list.begin() + static_cast<std::ptrdiff_t>(from),
                list.begin() + static_cast<std::ptrdiff_t>(to));
}

// A stable order by arrival, so entries that came at the same time keep the order they had.
template <class List>
void OrderByAcquired(List& list, bool newestFirst) {
    // Both branches compare strictly, because std::stable_sort needs entries with equal ticks to
    // compare false in both directions.
    std::stable_sort(list.begin(), list.end(), [newestFirst](const auto& a, const auto& b) {
        return newestFirst ? a->AcquiredDate().Ticks() > b->AcquiredDate().Ticks()
                           : a->AcquiredDate().Ticks() < b->AcquiredDate().Ticks();
    });
}

// Creates as many rows as the scroll asks for and gives each the same fill callback. A copy that
// cannot be made or lacks the Row component is left out of the result, which can therefore be
// shorter than InstantiateCount, or empty.
template <class Row>
std::vector<Platform::Engine::RectTransform*> MakeRows(
    ItemRecyclingScroll& scroll, const std::string& templateName, Platform::Engine::GameObject* parent,
    std::function<void(std::int32_t, Platform::Engine::GameObject&)> fill) {
    std::vector<Platform::Engine::RectTransform*> rows;
    for (std::int32_t i = 0; i < scroll.InstantiateCount(); ++i) {
        Platform::Engine::GameObject* row = Platform::Engine::Templates::Instantiate(templateName, parent);
        if (row == nullptr || row->GetComponent<Row>() == nullptr)
            continue;
        // The template may already carry this component, so it is added only when absent.
        auto* outside = row->GetComponent<ItemRecyclingUpDataOutsideComponent>();
        if (outside == nullptr)
            outside = &row->AddComponent<ItemRecyclingUpDataOutsideComponent>();
        outside->RegisterUpDataCallBack(fill);
        rows.push_back(row->GetRectTransform());
    }
    return rows;
}

}  // namespace

// --- set-up and refresh --------------------------------------------------------------------------

Platform::Engine::OwnedTask<void> PresentBoxDialog::Init(
    std::shared_ptr<const Infrastructure::Data::PresentBox::PresentBoxInfoData> data) {
    if (m_parts.recieveButtonText != nullptr)
        m_parts.recieveButtonText->SetText(RECIEVE_ALL_BUTTON_TEXT);
    SetButtonText(CLOSE_BUTTON_TEXT);
    SetTitle(PRESENT_TITLE);
    if (m_parts.secondMessageText != nullptr)
        m_parts.secondMessageText->SetText(MypageConstant::PRESENTBOX_DESCRIPTION_SECOND());
    m_isDisplayPresentBox = true;
    m_isSortNew = true;
    m_isRefine = false;
    // Null data is treated as an empty box without overflow, so the dialog still opens.
    m_isOverflowTotalPresent = data != nullptr && data->IsPresentOverflow();
    m_isOverflowLimitPresent = data != nullptr && data->IsLimitPresentOverflow();
    m_presentListAll = data != nullptr ? data->PresentList() : PresentList{};
    // Derived from m_presentListAll, so it has to be rebuilt whenever that list is replaced, as
    // UpdatePresentList does too.
    m_refinePresentList.clear();
    for (const auto& present : m_presentListAll)
        if (present->ExistsLimitDate())
            m_refinePresentList.push_back(present);
    m_historyListAll = data != nullptr ? data->HistoryList() : HistoryList{};
    // Both page lists must be filled before the scrolls are initialised, since the fill callbacks
    // look entries up in them by index.
    m_presentList = FirstOf(m_presentListAll, SEED_COUNT);
    m_historyList = FirstOf(m_historyListAll, SEED_COUNT);
    Platform::Engine::OwnedTask<bool> loading = PreloadIcons(m_presentListAll, m_historyListAll);
    // After a failure, a later Init that succeeds brings the view back through OnChange and the
    // button back through Recount.
    if (!co_await loading) {
        // No list: the rows of an earlier opening would show, and take taps for, presents of
        // this one, and receive-all would receive presents the player cannot see.
        Show(m_parts.presentView, false);
        Show(m_parts.historyView, false);
        if (m_parts.recieveButton != nullptr)
            m_parts.recieveButton->SetInteractable(false);
        co_return;
    }
    // The scrolls come before the final OnChange, because its SetPage ends in UpdateList, which
    // drops pages while m_isScrollReady is false.
    InitPresentScroll();
    InitHistoryScroll();
    if (m_parts.changeButtonGroup != nullptr) {
        // Index 0 is the presents tab, the same index OnChange tests the tapped toggle for.
        SwitchTabOn(*m_parts.changeButtonGroup, 0);
        m_parts.changeButtonGroup->RegisterClickEvent(
            [this](VRDA::UI::Component::Button::ToggleButton& toggle) -> Platform::Task<void> {
                OnChange(toggle);
                return Platform::Tasks::CompletedTask();
            });
    }
    // Puts titles, toggles, counts and page into their starting state by the same path as a tab
    // tap, but without the sound.
    OnChange(true, false);
}

// Swaps in a new box while keeping the tab, filter and order; the page goes back to 1 through
// OnRefine. Null data or a failed icon load returns before any list is replaced, so the old box
// stays on display.
Platform::Engine::OwnedTask<void> PresentBoxDialog::UpdatePresentList(
    std::shared_ptr<const Infrastructure::Data::PresentBox::PresentBoxInfoData> data) {
    if (data == nullptr)
        co_return;
    Platform::Engine::OwnedTask<bool> loading = PreloadIcons(data->PresentList(), data->HistoryList());
    if (!co_await loading)
        co_return;
    m_presentListAll = data->PresentList();
    m_refinePresentList.clear();
    for (const auto& present : m_presentListAll)
        if (present->ExistsLimitDate())
            m_refinePresentList.push_back(present);
    m_historyListAll = data->HistoryList();
    // Both overflow flags must be current before OnRefine, whose Recount reads them for the number
    // text.
    m_isOverflowTotalPresent = data->IsPresentOverflow();
    m_isOverflowLimitPresent = data->IsLimitPresentOverflow();
    OnRefine(m_isRefine, false);
    if (m_parts.sortButton != nullptr)
        ChangeToggle(*m_parts.sortButton, m_isSortNew);
}

Platform::Engine::OwnedTask<bool> PresentBoxDialog::PreloadIcons(const PresentList& presents,
                                                                 const HistoryList& history) {
    // Shared by all loads of one run: set here, and cleared by any PreloadIcon that fails. One
    // missing icon makes the whole result false, while the icons that did load stay in m_iconList
    // for the next attempt.
    m_isSuccessLoad = true;
    std::vector<Platform::Task<void>> loads;
    loads.reserve(presents.size() + history.size());
    for (const auto& present : presents)
        loads.push_back(PreloadIcon(present->ThumbnailData()));
    for (const auto& entry : history)
        loads.push_back(PreloadIcon(entry->ThumbnailData()));
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(loads));
    co_await all;
    co_return m_isSuccessLoad;
}

// Stores one icon in m_iconList, or returns at once when its id is already there. It has no result
// of its own and reports failure by clearing m_isSuccessLoad.
Platform::Engine::OwnedTask<void> PresentBoxDialog::PreloadIcon(
    Infrastructure::Data::Shared<Thumbnail> thumbnail) {
    Project::AssetLoader* assets =
        Project::SceneRoot::I() != nullptr ? Project::SceneRoot::I()->Asset() : nullptr;
    if (thumbnail == nullptr || assets == nullptr) {
        m_isSuccessLoad = false;
        co_return;
    }
    const std::string id = thumbnail->ResourceID();
    if (m_iconList.contains(id))
        co_return;
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> load =
        thumbnail->Type() == Thumbnail::ItemType::Card ? assets->LoadCardIcon(id) : assets->LoadItemIcon(id);
    std::shared_ptr<Platform::Assets::Sprite> sprite = co_await load;
    if (sprite == nullptr) {
        m_isSuccessLoad = false;
        co_return;
    }
    // Another preload of the same id may have stored it meanwhile; the first one stays.
    m_iconList.try_emplace(id, std::move(sprite));
}

// Looks up only and never starts a load; an id that was not preloaded gives null.
std::shared_ptr<Platform::Assets::Sprite> PresentBoxDialog::IconOf(
    const Infrastructure::Data::Shared<Thumbnail>& thumbnail) const {
    if (thumbnail == nullptr)
        return nullptr;
    const auto found = m_iconList.find(thumbnail->ResourceID());
    return found != m_iconList.end() ? found->second : nullptr;
}

// --- the rows ------------------------------------------------------------------------------------

void PresentBoxDialog::InitPresentScroll() {
    if (m_parts.presentScroll == nullptr)
        return;
    // Without a parent of their own, the rows go under the dialog's object.
    Platform::Engine::GameObject* parent =
        m_parts.presentRowParent != nullptr ? m_parts.presentRowParent : &GetGameObject();
    // The callback reads m_presentList when a row is filled, not when it is registered, so a page
    // change needs only a new m_presentList and a SetDataList.
    const auto rows =
        MakeRows<Present>(*m_parts.presentScroll, m_parts.present, parent,
                          [this](std::int32_t index, Platform::Engine::GameObject& row) {
                              // An index past the current page, such as 20 on a page of 20
                              // entries, leaves the row as it is.
                              if (index < 0 || static_cast<std::size_t>(index) >= m_presentList.size())
                                  return;
                              const auto& present = m_presentList[static_cast<std::size_t>(index)];
                              Present* component = row.GetComponent<Present>();
                              // Captured by value below, so a tap asks for the present this row
                              // was filled with, even if m_presentList has been replaced since.
                              const std::int64_t id = present->ID();
                              component->RegisterClickButtonCallback([this, id]() -> Platform::Task<void> {
                                  if (!m_onPresentRecieveCallback)
                                      return Platform::Tasks::CompletedTask();
                                  return m_onPresentRecieveCallback({id});
                              });
                              component->Init(*present, IconOf(present->ThumbnailData()));
                          });
    m_parts.presentScroll->Initialize(MakeRecyclableDataList(m_presentList), rows);
    // UpdateList tests this flag for both tabs, so history pages also depend on the present rows
    // having been made.
    m_isScrollReady = !rows.empty();
}

// Works like InitPresentScroll, except that history rows get no click callback and m_isScrollReady
// is left alone.
void PresentBoxDialog::InitHistoryScroll() {
    if (m_parts.historyScroll == nullptr)
        return;
    Platform::Engine::GameObject* parent =
        m_parts.historyRowParent != nullptr ? m_parts.historyRowParent : &GetGameObject();
    const auto rows =
        MakeRows<History>(*m_parts.historyScroll, m_parts.history, parent,
                          [this](std::int32_t index, Platform::Engine::GameObject& row) {
                              if (index < 0 || static_cast<std::size_t>(index) >= m_historyList.size())
                                  return;
                              const auto& entry = m_historyList[static_cast<std::size_t>(index)];
                              row.GetComponent<History>()->Init(*entry, IconOf(entry->ThumbnailData()));
                          });
    m_parts.historyScroll->Initialize(MakeRecyclableDataList(m_historyList), rows);
}

// Updates only the scroll of the tab on display; the other one keeps its old page until OnChange
// switches to it.
void PresentBoxDialog::UpdateList() {
    if (!m_isScrollReady)
        return;
    if (m_isDisplayPresentBox) {
        if (m_parts.presentScroll != nullptr)
            m_parts.presentScroll->SetDataList(MakeRecyclableDataList(m_presentList));
    } else if (m_parts.historyScroll != nullptr) {
        m_parts.historyScroll->SetDataList(MakeRecyclableDataList(m_historyList));
    }
}

// --- receiving -----------------------------------------------------------------------------------

void PresentBoxDialog::OnPresentRecieve() {
    // Calling an empty std::function throws, and Recieve calls it unchecked, so this test has to
    // come first.
    if (!m_onPresentRecieveCallback)
        return;
    // Takes the current page only: with 120 presents and 50 to a page, page 3 sends 20 ids. While
    // the filter is on, the page is cut from the filtered list, so only those presents are sent.
    std::vector<std::int64_t> ids;
    ids.reserve(m_presentList.size());
    for (const auto& present : m_presentList)
        ids.push_back(present->ID());
    Recieve(std::move(ids));
}

// Awaits the callback's task for OnPresentRecieve, which is a plain function and cannot use
// co_await itself.
Platform::Engine::OwnedTask<void> PresentBoxDialog::Recieve(std::vector<std::int64_t> ids) {
    Platform::Task<void> receiving = m_onPresentRecieveCallback(std::move(ids));
    co_await receiving;
}

// --- tabs, order, filter and pages ---------------------------------------------------------------

std::int32_t PresentBoxDialog::ShownCount() const {
    // Counts the whole list behind the pages, not the page. The filter concerns presents only, so
    // m_isRefine has no effect on the history count.
    if (!m_isDisplayPresentBox)
        return static_cast<std::int32_t>(m_historyListAll.size());
    return static_cast<std::int32_t>((m_isRefine ? m_refinePresentList : m_presentListAll).size());
}

// Refreshes what depends on the length of the shown list, so it must run after the tab or filter
// flag has changed. It sets the indicator to the first page but leaves m_nowPage and the page
// lists to its callers.
void PresentBoxDialog::Recount() {
    const std::int32_t n = ShownCount();
    // Rounds up: with 50 to a page, 50 entries give 99 / 50 = 1 page and 51 give 100 / 50 = 2. An
    // empty list gives 0, which is raised to 1 so that page 1 always exists.
    m_maxPageCount = std::max(1, (n + PAGE - 1) / PAGE);
    if (m_parts.pageIndicator != nullptr) {
        m_parts.pageIndicator->Clear();
        m_parts.pageIndicator->Initialize(m_maxPageCount);
        m_parts.pageIndicator->SetPage(0);
        Show(&m_parts.pageIndicator->GetGameObject(), n > 0);
    }
    if (m_parts.numberText != nullptr) {
        // Each list has its own flag: the limit flag goes with the filtered presents, the total
        // flag with all of them, and history shows no overflow.
        const bool overflow =
            m_isDisplayPresentBox && (m_isRefine ? m_isOverflowLimitPresent : m_isOverflowTotalPresent);
        m_parts.numberText->SetText(std::to_string(n) + "/" +
                                    std::to_string(MypageConstant::PRESENTBOX_MAX_NUMBER) +
                                    (overflow ? "+" : " "));
    }
    if (m_parts.emptyText != nullptr)
        Show(&m_parts.emptyText->GetGameObject(), n == 0);
    if (m_parts.sortButton != nullptr)
        m_parts.sortButton->SetInteractable(n > 0);
    if (m_parts.recieveButton != nullptr)
        m_parts.recieveButton->SetInteractable(n > 0);
    // Holds exactly when m_maxPageCount is above 1, the condition under which the arrow handlers
    // turn pages.
    Show(m_parts.arrow, n > PAGE);
    // An empty filtered list can still be switched back.
    if (m_parts.refineButton != nullptr)
        m_parts.refineButton->SetInteractable(n > 0 || m_isRefine);
}

void PresentBoxDialog::OnChange(VRDA::UI::Component::Button::ToggleButton& toggle) {
    OnChange(toggle.Index() == 0, true);
}

void PresentBoxDialog::OnChange(bool isPresentBox, bool isPlaySe) {
    if (isPlaySe)
        PlayButtonSe();
    // Set before the calls below, because Recount, SortNew and SetPage choose their list by this
    // flag.
    m_isDisplayPresentBox = isPresentBox;
    m_nowPage = 1;
    if (m_parts.emptyText != nullptr)
        m_parts.emptyText->SetText(std::string(isPresentBox ? MypageConstant::PRESENTBOX_PLACEHOLDER
                                                            : MypageConstant::HISTORY_PLACEHOLDER));
    SetTitle(isPresentBox ? PRESENT_TITLE : HISTORY_TITLE);
    SetMessage(isPresentBox ? MypageConstant::PRESENTBOX_DESCRIPTION()
                            : MypageConstant::HISTORY_DESCRIPTION());
    Recount();
    if (m_parts.sortButton != nullptr)
        ChangeToggle(*m_parts.sortButton, true);
    SortNew();
    // Recount above may still have seen the filter of the previous state. This call clears it and
    // counts again, so the figures that remain are those of the unfiltered list.
    OnRefine(false, false);
    if (m_parts.refineButton != nullptr)
        ChangeToggle(*m_parts.refineButton, false);
    if (m_parts.recieveButton != nullptr)
        Show(&m_parts.recieveButton->GetGameObject(), isPresentBox);
    // The filter has no control of its own on either tab.
    if (m_parts.refineButton != nullptr)
        Show(&m_parts.refineButton->GetGameObject(), false);
    Show(m_parts.presentView, isPresentBox);
    Show(m_parts.historyView, !isPresentBox);
    Show(m_parts.secondMessage, isPresentBox);
    SetPage(m_nowPage);
}

// Also serves UpdatePresentList, which passes the current filter to rebuild the view. It sorts
// again because a list that has just been replaced is still in the order it came in.
void PresentBoxDialog::OnRefine(bool isLimitedOnly, bool isPlaySe) {
    if (isPlaySe)
        PlayButtonSe();
    m_isRefine = isLimitedOnly;
    m_nowPage = 1;
    if (m_isSortNew)
        SortNew();
    else
        SortOld();
    Recount();
    SetPage(m_nowPage);
}

// Here isAsc true means newest first, which matches the sort toggle being on when m_isSortNew is
// true.
void PresentBoxDialog::OnSort(bool isAsc) {
    PlayButtonSe();
    if (isAsc)
        SortNew();
    else
        SortOld();
    m_nowPage = 1;
    SetPage(1);
}

// Orders only the full lists of the tab on display; the other tab is ordered when OnChange
// switches to it. The visible page does not change until SetPage cuts it again.
void PresentBoxDialog::SortNew() {
    m_isSortNew = true;
    if (m_isDisplayPresentBox) {
        OrderByAcquired(m_presentListAll, true);
        OrderByAcquired(m_refinePresentList, true);
    } else {
        OrderByAcquired(m_historyListAll, true);
    }
    if (m_parts.sortButtonText != nullptr)
        m_parts.sortButtonText->SetText(SORT_NEW_TEXT);
    Show(m_parts.newOrderIconObject, true);
    Show(m_parts.oldOrderIconObject, false);
}

void PresentBoxDialog::SortOld() {
    // OnRefine reads this flag to restore the chosen order, so it has to change together with the
    // lists.
    m_isSortNew = false;
    if (m_isDisplayPresentBox) {
        OrderByAcquired(m_presentListAll, false);
        OrderByAcquired(m_refinePresentList, false);
    } else {
        OrderByAcquired(m_historyListAll, false);
    }
    if (m_parts.sortButtonText != nullptr)
        m_parts.sortButtonText->SetText(SORT_OLD_TEXT);
    Show(m_parts.oldOrderIconObject, true);
    Show(m_parts.newOrderIconObject, false);
}

// Takes a page counted from 1 and does not store it, so callers keep m_nowPage in step themselves.
void PresentBoxDialog::SetPage(std::int32_t nowPage) {
    if (m_isDisplayPresentBox)
        m_presentList = PageOf(m_isRefine ? m_refinePresentList : m_presentListAll, nowPage);
    else
        m_historyList = PageOf(m_historyListAll, nowPage);
    // The indicator counts from 0. A page for which it has no image leaves it unchanged.
    if (m_parts.pageIndicator != nullptr &&
        nowPage - 1 < static_cast<std::int32_t>(m_parts.pageIndicator->PageImages().size()) && nowPage >= 1)
        m_parts.pageIndicator->SetPage(nowPage - 1);
    UpdateList();
}

void PresentBoxDialog::OnClickRightButton() {
    PlayButtonSe();
    if (m_maxPageCount <= 1)
        return;
    // Wraps round: with 3 pages, right from page 3 leads to page 1.
    m_nowPage = m_nowPage >= m_maxPageCount ? 1 : m_nowPage + 1;
    SetPage(m_nowPage);
}

void PresentBoxDialog::OnClickLeftButton() {
    PlayButtonSe();
    if (m_maxPageCount <= 1)
        return;
    // Wraps the other way: with 3 pages, left from page 1 leads to page 3.
    m_nowPage = m_nowPage <= 1 ? m_maxPageCount : m_nowPage - 1;
    SetPage(m_nowPage);
}

void PresentBoxDialog::ChangeToggle(Platform::UI::Toggle& toggle, bool isOn) {
    // The toggle's own event is set aside, an empty one stands in while the value changes, and
    // then the original goes back. Setting the value first would run the handlers, for example a
    // sort with its sound.
    Platform::UI::UIEvent<bool> own = toggle.OnValueChanged();
    toggle.SetOnValueChanged(emptyToggleEvent);
    toggle.SetIsOn(isOn);
    toggle.SetOnValueChanged(std::move(own));
}

// Stays silent when there is no scene root or sound manager.
void PresentBoxDialog::PlayButtonSe() {
    if (Project::SceneRoot::I() != nullptr && Project::SceneRoot::I()->Sound() != nullptr)
        Project::SceneRoot::I()->Sound()->PlaySe(Project::SoundManager::SE::TapChange);
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox
