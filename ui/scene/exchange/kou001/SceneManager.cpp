/*
 * Drives the exchange screen, where a menu leads to an item panel or an event panel. Open loads
 * the exchange list and, if the cache names an exchange that the list holds, prepares the event
 * panel for a direct entry. Otherwise a choice in the menu runs EnterExchange, and a tapped item
 * goes through OpenExchangeDialog, RunExchange and CloseCompletion. m_state records which panel is
 * up, and Back and RunExchange pick their panel by it. The menu's selected exchange is shared too:
 * it tells the dialogs which kind of exchange and points apply.
 */
#include "ui/scene/exchange/kou001/SceneManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/api/IExchangeApi.h"
#include "infrastructure/data/exchange/ExchangeItemListInfoData.h"
#include "infrastructure/data/exchange/ExchangeListInfoData.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/exchange/kou001/ui/CompleteDialog.h"
#include "ui/scene/exchange/kou001/ui/ExchangeDialog.h"
#include "ui/scene/exchange/kou001/ui/ExchangeMenuPanel.h"
#include "ui/scene/exchange/kou001/ui/ItemExchangePanel.h"
#include "ui/shell/cache/ExchangeCache.h"
#include "ui/shell/defines/MypageConstant.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Exchange::KOU001 {
namespace {

using Type = Defines::SceneConstant::Type;
using Infrastructure::Data::Exchange::ExchangeItemListInfoData;
using Infrastructure::Data::Exchange::ResultData;
using NavigationType = Common::Navigation::NavigationType;
using PageType = Common::Navigation::PageType;
using NaviType = Common::Navigation::NaviType;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

// An entry or an exchange that fails leaves the player able to go on: the error dialog has been
// shown, and nothing else would lift the loading animation or the touch lock.
void SetBusy(bool busy) {
    // The two settings move in opposite directions: busy shows the animation and takes touch away,
    // and not busy does the reverse.
    Root().SetActiveLoadingAnime(busy);
    Root().SetEnableTouch(!busy);
}

// Wraps a plain Close in a task, because the button callbacks have to return one. The co_return
// makes this a coroutine although it waits for nothing.
Platform::Task<void> Closing(VRDA::UI::Common::DialogBase* dialog) {
    if (dialog) {
        dialog->Close();
    }
    co_return;
}

}  // namespace

// Passes Open's task on, so a false from any of its exits is dealt with by OpenOnFailure and not
// in this class.
Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::Exchange, Type::MyPage);
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Project::SceneRoot& root = Root();
    Platform::Task<bool> status =
        Common::HeaderFooterController::Of(m_headerFooterController, "exchange").CallInterface();
    if (!co_await status) {
        co_return false;
    }
    auto listing = root.Api()->ExchangeApi().GetExchangeListInfo();
    const auto list = co_await listing;
    // A missing menu panel counts as a failed opening, like a failed reply. The later methods use
    // that panel without checking it.
    if (!list.IsSuccess() || !list.Data() || !m_parts.exchangeMenuPanel) {
        co_return false;
    }
    UI::ExchangeMenuPanel& menu = *m_parts.exchangeMenuPanel;
    menu.Init(list.Data());
    // Cleared before the early exits below, so that an opening which ends on the menu is not taken
    // for a direct entry by OnStart.
    m_isDirectEntry = false;
    const Cache::ExchangeCache& cache = root.App()->ExchangeCache();
    if (!cache.ExistsCache()) {
        co_return true;
    }
    const std::int32_t exchangeId = cache.EventID();
    // The selection is made by id and then read back: an id that is not in the list shows up as no
    // selected exchange.
    menu.SelectExchange(exchangeId);
    if (!menu.SelectedExchangeData()) {
        // Nothing to open on: the menu, as if nothing had been stored.
        Platform::Log::Warning("the exchange screen was asked to open on exchange " +
                               std::to_string(exchangeId) +
                               ", which the list does not hold; it opens on the menu");
        co_return true;
    }
    auto fetching = root.Api()->ExchangeApi().GetExchangeItemListInfo(exchangeId);
    const auto items = co_await fetching;
    // The event panel is required here, since OnStart shows it unchecked on a direct entry.
    if (!items.IsSuccess() || !items.Data() || !m_parts.eventExchangePanel) {
        co_return false;
    }
    m_parts.eventExchangePanel->Init(items.Data(), menu.SelectedExchangeData());
    // Set last, once the panel has its items, so the flag stands for a panel that is ready to be
    // shown.
    m_isDirectEntry = true;
    co_return true;
}

// Connects the callbacks before the transition opens, so the buttons have their handlers by the
// time the screen is visible. It then shows either the menu or the event panel, as Open decided.
Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    Common::HeaderFooterController& frame =
        Common::HeaderFooterController::Of(m_headerFooterController, "exchange");
    frame.SetBackButtonEvent([this] { return Back(); });
    UI::ExchangeMenuPanel* menu = m_parts.exchangeMenuPanel;
    // Both kinds of menu choice lead to the same method, which tells them apart by the exchange's
    // own IsEvent.
    menu->RegisterSelectedItemExchangeCallback([this](ExchangePtr data) { return EnterExchange(data); });
    menu->RegisterSelectedEventExchangeCallback([this](ExchangePtr data) { return EnterExchange(data); });
    // One handler serves both panels; the item and the point value come from the panel that was
    // tapped.
    const auto openDialog = [this](ItemPtr item, std::int32_t point) {
        return OpenExchangeDialog(item, point);
    };
    if (m_parts.itemExchangePanel) {
        m_parts.itemExchangePanel->RegisterClickItemButtonCallback(openDialog);
    }
    if (m_parts.eventExchangePanel) {
        m_parts.eventExchangePanel->RegisterClickItemButtonCallback(openDialog);
    }
    if (UI::ExchangeDialog* dialog = m_parts.exchangeDialog) {
        // Captures the dialog pointer itself, not this scene, as closing needs nothing else.
        dialog->RegisterClickLeftButtonCallback([dialog] { return Closing(dialog); });
    }
    root.SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    // Read once: a direct entry happens once per storing.
    root.App()->ExchangeCache().Clear();
    std::vector<Platform::Task<void>> showing;
    if (m_isDirectEntry) {
        showing.push_back(
            frame.SetNavigation(NavigationType::All, PageType::Exchange, NaviType::UseEventPoint));
        showing.push_back(frame.Active(Type::Exchange));
        showing.push_back(m_parts.eventExchangePanel->Show());
    } else {
        showing.push_back(
            frame.SetNavigation(NavigationType::All, PageType::Exchange, NaviType::SelectExchange));
        showing.push_back(frame.Active(Type::Exchange));
        showing.push_back(menu->Show());
    }
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(showing));
    co_await all;
    if (root.Sound()) {
        root.Sound()->PlayBgm(Project::SoundManager::BGM::Common, true);
    }
    // Changed after the panel has finished showing. Back and RunExchange choose the panel to hide
    // or refill by this value, so it has to match what is on screen.
    m_state = m_isDirectEntry ? State::EventExchange : State::Menu;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Project::SceneRoot& root = Root();
    Platform::Task<void> closing = root.CloseTransition();
    co_await closing;
    // Raised after the transition has closed, so the animation does not cover the screen while it
    // is still visible.
    root.SetActiveLoadingAnime(true);
    // The next screen needs touch: the back step's lock ends with this screen.
    root.SetEnableTouch(true);
}

// Goes one step back: from the menu to MyPage, from a panel to the menu. Touch is off throughout,
// so a second tap cannot begin another step.
Platform::Engine::OwnedTask<void> SceneManager::Back() {
    Project::SceneRoot& root = Root();
    root.SetEnableTouch(false);
    if (m_state == State::Menu) {
        // Touch is left off on this path; OnClose turns it on again.
        Platform::Task<void> leaving = ChangeScene(Type::MyPage);
        co_await leaving;
        co_return;
    }
    Common::HeaderFooterController& frame =
        Common::HeaderFooterController::Of(m_headerFooterController, "exchange");
    std::vector<Platform::Task<void>> hiding;
    hiding.push_back(frame.CloseNavigationInScene());
    // m_state tells which of the two panels is showing and has to be hidden together with the
    // navigation.
    if (m_state == State::ItemExchange && m_parts.itemExchangePanel) {
        hiding.push_back(m_parts.itemExchangePanel->Hide());
    } else if (m_parts.eventExchangePanel) {
        hiding.push_back(m_parts.eventExchangePanel->Hide());
    }
    Platform::Task<void> hidden = Platform::Tasks::WhenAll(std::move(hiding));
    co_await hidden;
    // Done while the menu is still hidden, so the speech is updated before the menu appears.
    m_parts.exchangeMenuPanel->UpdateSpeech();
    Platform::Engine::OwnedTask<void> menu = ShowMenu();
    co_await menu;
    // Follows the finished showing and comes before touch returns, so the next back tap already
    // finds the menu state.
    m_state = State::Menu;
    root.SetEnableTouch(true);
}

// Shared by Back and by a failed EnterExchange. It leaves m_state and the touch lock to its
// callers.
Platform::Engine::OwnedTask<void> SceneManager::ShowMenu() {
    Common::HeaderFooterController& frame =
        Common::HeaderFooterController::Of(m_headerFooterController, "exchange");
    std::vector<Platform::Task<void>> showing;
    showing.push_back(frame.SetNavigation(NavigationType::All, PageType::Exchange, NaviType::SelectExchange));
    showing.push_back(m_parts.exchangeMenuPanel->Show());
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(showing));
    co_await all;
}

// Switches from the menu to the panel of the chosen exchange. The menu is hidden before the items
// are requested, so a failed reply has to bring it back. A null exchange is ignored.
Platform::Engine::OwnedTask<void> SceneManager::EnterExchange(ExchangePtr exchangeData) {
    if (!exchangeData) {
        co_return;
    }
    Project::SceneRoot& root = Root();
    Common::HeaderFooterController& frame =
        Common::HeaderFooterController::Of(m_headerFooterController, "exchange");
    root.SetEnableTouch(false);
    std::vector<Platform::Task<void>> hiding;
    hiding.push_back(frame.CloseNavigationInScene());
    hiding.push_back(m_parts.exchangeMenuPanel->Hide());
    Platform::Task<void> hidden = Platform::Tasks::WhenAll(std::move(hiding));
    co_await hidden;
    root.SetActiveLoadingAnime(true);
    auto fetching = root.Api()->ExchangeApi().GetExchangeItemListInfo(exchangeData->ID());
    const auto items = co_await fetching;
    if (!items.IsSuccess() || !items.Data()) {
        // The error has been shown; the menu comes back rather than nothing at all.
        SetBusy(false);
        // Drops the selection, because OpenExchangeDialog and RunExchange take it for the exchange
        // that is open. m_state has not been changed yet, so it needs no reset.
        m_parts.exchangeMenuPanel->SetSelectedExchangeData(nullptr);
        Platform::Engine::OwnedTask<void> menu = ShowMenu();
        co_await menu;
        co_return;
    }
    // Read once, so that the panel filled, the navigation shown and the final state all follow the
    // same answer.
    const bool isEvent = exchangeData->IsEvent();
    if (!isEvent && m_parts.itemExchangePanel) {
        m_parts.itemExchangePanel->Init(items.Data());
        // The item exchange also shows its points in the header, so the header is given the
        // fetched balance here and the new one after an exchange.
        frame.SetFighterPoint(items.Data()->Point());
    } else if (isEvent && m_parts.eventExchangePanel) {
        m_parts.eventExchangePanel->Init(items.Data(), exchangeData);
    }
    root.SetActiveLoadingAnime(false);
    std::vector<Platform::Task<void>> showing;
    if (isEvent) {
        showing.push_back(
            frame.SetNavigation(NavigationType::All, PageType::EventExchange, NaviType::UseEventPoint));
        showing.push_back(m_parts.eventExchangePanel->Show());
    } else {
        showing.push_back(
            frame.SetNavigation(NavigationType::All, PageType::ItemExchange, NaviType::UseFightStar));
        showing.push_back(m_parts.itemExchangePanel->Show());
    }
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(showing));
    co_await all;
    m_state = isEvent ? State::EventExchange : State::ItemExchange;
    root.SetEnableTouch(true);
}

Platform::Engine::OwnedTask<void> SceneManager::OpenExchangeDialog(ItemPtr itemData, std::int32_t point) {
    UI::ExchangeDialog* dialog = m_parts.exchangeDialog;
    if (!dialog || !itemData) {
        co_return;
    }
    const ExchangePtr& selected = m_parts.exchangeMenuPanel->SelectedExchangeData();
    // With no exchange selected, the state decides instead: in EventExchange the dialog is filled
    // as an event exchange, in any other state it is not.
    const bool isEvent = selected ? selected->IsEvent() : m_state == State::EventExchange;
    Platform::Engine::OwnedTask<bool> filling = dialog->Init(itemData, point, isEvent);
    // The dialog is opened once its content is ready; if the filling fails, it stays closed.
    if (!co_await filling) {
        co_return;
    }
    dialog->Open();
    // Registered at each opening because the callback carries its own copy of the item on offer;
    // one kept from before would exchange the earlier item.
    dialog->RegisterClickRightButtonCallback([this, itemData] { return RunExchange(itemData); });
}

// Performs the exchange and refreshes the open panel from the reply itself, without asking for the
// item list again. The completion dialog follows once the exchange dialog has closed.
Platform::Engine::OwnedTask<void> SceneManager::RunExchange(ItemPtr itemData) {
    UI::ExchangeDialog* dialog = m_parts.exchangeDialog;
    if (!dialog || !itemData) {
        co_return;
    }
    // Taken before the request, so the amount sent and the amount named in the completion dialog
    // are the same.
    const std::int32_t quantity = dialog->ExchangeQuantity();
    Project::SceneRoot& root = Root();
    // One exchange per tap: nothing else may be tapped while it runs.
    SetBusy(true);
    auto exchanging = root.Api()->ExchangeApi().ExchangeItem(itemData->ID(), quantity);
    const auto reply = co_await exchanging;
    if (!reply.IsSuccess() || !reply.Data()) {
        // The exchange dialog stays open after a failure, so the player can try again or close it.
        SetBusy(false);
        co_return;
    }
    // Refers into the reply, which lives in this coroutine until it ends, so the reference is
    // still good after the later awaits.
    const ResultData& result = *reply.Data();
    const ExchangePtr selected = m_parts.exchangeMenuPanel->SelectedExchangeData();
    // The reply is read here for items and points; the kind of points consumed comes from the
    // selected exchange, or is taken as event points when none is selected.
    const auto consume = selected ? selected->ConsumePointType()
                                  : Infrastructure::Data::Exchange::ExchangeData::ConsumePoint::EventPoint;
    // Packs the reply into the same type as a fetched list, so the panels can take it through the
    // Init they use on entry.
    const auto rebuilt =
        std::make_shared<const ExchangeItemListInfoData>(result.ItemList(), consume, result.Point());
    if (m_state == State::ItemExchange && m_parts.itemExchangePanel) {
        m_parts.itemExchangePanel->Init(rebuilt);
        Common::HeaderFooterController::Of(m_headerFooterController, "exchange")
            .SetFighterPoint(result.Point());
    } else if (m_parts.eventExchangePanel) {
        m_parts.eventExchangePanel->Init(rebuilt, selected);
    }
    // Lifted before the dialogs change over, as the completion dialog needs touch for its button.
    SetBusy(false);
    dialog->Close();
    UI::CompleteDialog* complete = m_parts.completeDialog;
    if (!complete) {
        co_return;
    }
    Platform::Engine::OwnedTask<bool> filling = complete->Init(itemData, quantity);
    // The exchange has already taken place here. A failed filling skips the completion dialog, and
    // with it any caution that its button would have led to.
    if (co_await filling) {
        // Copied out of the reply because the button callback runs later, when this coroutine and
        // its reply may be gone.
        const ResultData::Caution caution = result.CautionType();
        complete->Open();
        complete->RegisterClickButtonCallback([this, caution] { return CloseCompletion(caution); });
    }
}

Platform::Engine::OwnedTask<void> SceneManager::CloseCompletion(ResultData::Caution caution) {
    if (m_parts.completeDialog) {
        // Closed before the caution is opened, so the two dialogs follow one another.
        m_parts.completeDialog->Close();
    }
    if (caution != ResultData::Caution::None) {
        OpenCautionDaialog(caution);
    }
    co_return;
}

// SendToItemBox is the one caution with a message; other values end here without a dialog.
void SceneManager::OpenCautionDaialog(ResultData::Caution caution) {
    if (caution != ResultData::Caution::SendToItemBox) {
        return;
    }
    auto* dialog =
        Root().Dialog()->CreateSingleButtonDialogToOverlay(Project::DialogManager::SizeType::Small);
    // If no dialog could be created, the message is left out and the exchange itself is
    // unaffected.
    if (!dialog) {
        return;
    }
    dialog->SetTitleActive(false);
    dialog->SetMessage(std::string(Defines::MypageConstant::SEND_PRESENTBOX));
    dialog->SetButtonText("閉じる");
    dialog->RegisterClickButtonCallback([dialog] { return Closing(dialog); });
    dialog->Open();
}

}  // namespace VRDA::UI::Scene::Exchange::KOU001
