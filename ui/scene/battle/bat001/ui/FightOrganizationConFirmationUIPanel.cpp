/*
 * Connects the fight team group to its pickers, dialogs and buttons, and carries every edit to the
 * server and back. Initialize builds the group first and then registers callbacks that lead into
 * UpdataTeam and CardSlotLongTap. An edit reads the team on top of the group, sends it, and
 * redraws the group from the answer only when the call succeeded. The handlers capture this and
 * read the widget pointers out of m_confirmation when they run, so the panel has to outlive the
 * widgets' use of them.
 */
#include "ui/scene/battle/bat001/ui/FightOrganizationConFirmationUIPanel.h"

#include <utility>
#include <vector>

#include "infrastructure/api/ICardApi.h"
#include "infrastructure/api/ITeamApi.h"
#include "infrastructure/data/card/DetailData.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/battle/bat001/ui/SupportCardDialog.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/dialog/CardSpEffectDialog.h"
#include "ui/scene/common/team/FightCardSelectDialog.h"
#include "ui/scene/common/team/FightFighterSelectDialog.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Battle::BAT001::UI {

namespace {

// Dereferences the scene root without a check, so the handlers may only run while one exists.
Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

// The loading animation and the touch mask, up for a server call and down whatever its answer.
void Busy(bool busy) {
    // The two switches are opposites: Busy(true) shows the animation and blocks touch, Busy(false)
    // undoes both. Each Busy(true) therefore needs its Busy(false) on every path.
    Root().SetActiveLoadingAnime(busy);
    Root().SetEnableTouch(!busy);
}

}  // namespace

// The group and both pickers are required and are dereferenced unchecked; the support dialog, the
// detail dialogs and the close button may be null. SetConfirmationParts has to come first.
Platform::Engine::OwnedTask<void> FightOrganizationConFirmationUIPanel::Initialize(EditData fightEditData,
                                                                                   Fighters teamFighterDatas,
                                                                                   Cards editCardDatas) {
    // A reference into the member, not a copy, so the parts must not be replaced while this
    // coroutine is suspended.
    const ConfirmationParts& parts = m_confirmation;
    Common::Team::TeamEditFightGroup& group = *parts.teamEditFightGroupnDialog;
    // The fighter and card lists are passed on without a move because the two pickers are
    // initialised from the same lists further down.
    auto building = group.Initialize(std::move(fightEditData), teamFighterDatas, editCardDatas, true);
    co_await building;
    // Always registered, even without a support dialog; the null check inside then turns the tap
    // into a no-op.
    group.RegisterSupportCallback([this](std::int32_t teamNumber) -> Platform::Task<void> {
        if (m_confirmation.supportCardDialog != nullptr) {
            auto opening = m_confirmation.supportCardDialog->OpenSupportCardDialog(teamNumber);
            co_await opening;
        }
    });
    if (parts.supportCardDialog != nullptr) {
        parts.supportCardDialog->RegisterClickButtonCallback([this]() -> Platform::Task<void> {
            m_confirmation.supportCardDialog->Close();
            return Platform::Tasks::CompletedTask();
        });
    }
    auto fighters = parts.fightFighterSelectDialog->Initialize(teamFighterDatas);
    if (!co_await fighters) {
        co_return;
    }
    // Opens the fighter picker for the tapped slot. The slot callback is registered only once the
    // picker has reported itself ready, so a tap cannot open one that was not prepared.
    group.RegisterFightFighterSlotCallback([this](Common::Team::TeamEditFightGroup::FighterRecord fighter,
                                                  std::vector<std::int32_t> ids) -> Platform::Task<void> {
        m_confirmation.fightFighterSelectDialog->StartFighterSelect(std::move(fighter), ids);
        return Platform::Tasks::CompletedTask();
    });
    // The flag tells UpdataTeam which picker to read and close: true here for the fighter picker,
    // false for the card picker below.
    parts.fightFighterSelectDialog->RegisterClickRightButtonCallback([this] { return UpdataTeam(true); });
    auto cards = parts.fightCardSelectDialog->Initialize(editCardDatas);
    if (!co_await cards) {
        co_return;
    }
    group.RegisterFightFighterCardSlotCallback(
        [this](Common::Team::TeamEditFightGroup::CardRecord card, std::vector<std::int64_t> uids,
               Common::Team::TeamEditFightGroup::SlotRecord slot) -> Platform::Task<void> {
            // The slot is handed on by dereference, so a tap that comes without one leaves the
            // card picker closed.
            if (slot != nullptr) {
                m_confirmation.fightCardSelectDialog->StartFighterSelect(std::move(card), uids, *slot);
            }
            return Platform::Tasks::CompletedTask();
        });
    parts.fightCardSelectDialog->RegisterClickRightButtonCallback([this] { return UpdataTeam(false); });
    group.RegisterFightFighterCardSlotLongTapCallback(
        [this](Common::Team::TeamEditFightGroup::CardRecord card) {
            return CardSlotLongTap(std::move(card));
        });
    // Both dialogs are needed, since the button sits in the detail dialog while the list it
    // delivers goes to the effect dialog.
    if (parts.cardDetailDialog != nullptr && parts.cardSpEffectDialog != nullptr) {
        parts.cardDetailDialog->RegisterSpecialEffectButtonCallback(
            [this](Common::Dialog::CardDetailDialog::EffectList list) -> Platform::Task<void> {
                m_confirmation.cardSpEffectDialog->SetSpecialEffectList(list);
                return Platform::Tasks::CompletedTask();
            });
    }
    if (parts.closeButton != nullptr) {
        // The listener drops the returned task, so nothing waits for the close handler to finish.
        parts.closeButton->OnClick().AddListener([this] { OnClickCloseButton(); });
    }
    if (parts.closeButtonText != nullptr) {
        parts.closeButtonText->SetText("戻る");
    }
}

// Forwards straight to the group and keeps no copy, so the parts must be set before anyone
// registers here.
void FightOrganizationConFirmationUIPanel::RegisterAutoOrganizationCallback(Callback callback) {
    m_confirmation.teamEditFightGroupnDialog->RegisterAutoOrganizationCallback(std::move(callback));
}

// Asks the group each time instead of remembering a number, so the result follows whichever team
// is on top at the moment of the call.
std::int32_t FightOrganizationConFirmationUIPanel::GetSelectTeamNo() const {
    return m_confirmation.teamEditFightGroupnDialog->TopTeamNum();
}

// The group is redrawn only from a successful answer; after a failure it keeps the team it showed.
// The action is held by value in the coroutine, so it is still there after the server call, and it
// may be empty.
Platform::Task<void> FightOrganizationConFirmationUIPanel::OnClickEntrust(Callback action) {
    Common::Team::TeamEditFightGroup& group = *m_confirmation.teamEditFightGroupnDialog;
    Busy(true);
    auto organising = Root().Api()->TeamApi().UpdateAutoFightTeam(group.TopTeamNum());
    const auto organised = co_await organising;
    // Touch comes back before the action runs, whatever the answer was.
    Busy(false);
    if (organised.IsSuccess()) {
        group.SetTeam(organised.Data());
    }
    if (action) {
        co_await action();
    }
}

// Works out the changed team from the picker's choice, sends it and closes that picker. The picker
// closes in every case, also when nothing was chosen or the server refused, and the group then
// still shows its former team.
Platform::Task<void> FightOrganizationConFirmationUIPanel::UpdataTeam(bool isFighter) {
    Common::Team::TeamEditFightGroup& group = *m_confirmation.teamEditFightGroupnDialog;
    Busy(true);
    std::vector<Common::Team::ResultFightSlotData> team;
    if (isFighter) {
        const auto& chosen = m_confirmation.fightFighterSelectDialog->SelectFighterData();
        // Without a chosen fighter the group is asked for a change to id 0.
        team = group.GetChangedFighterTeam(chosen != nullptr ? chosen->ID() : 0);
    } else if (const auto& chosen = m_confirmation.fightCardSelectDialog->SelectedCard(); chosen != nullptr) {
        team = group.GetChangedFighterCardTeam(*chosen);
    }
    // The request takes exactly three fighter and card pairs. With no card chosen the vector stays
    // empty, its size is 0, and nothing is sent.
    if (team.size() == 3) {
        auto sending = Root().Api()->TeamApi().UpdateFightTeam(
            group.TopTeamNum(), team[0].FighterId, team[0].CardUid, team[1].FighterId, team[1].CardUid,
            team[2].FighterId, team[2].CardUid);
        const auto sent = co_await sending;
        if (sent.IsSuccess()) {
            group.SetTeam(sent.Data());
        }
    }
    Busy(false);
    if (isFighter) {
        m_confirmation.fightFighterSelectDialog->Close();
    } else {
        m_confirmation.fightCardSelectDialog->Close();
    }
}

Platform::Task<void> FightOrganizationConFirmationUIPanel::OnClickCloseButton() {
    if (m_onClickCloseButtonCallBack) {
        // The local copy keeps the callable and its captures alive while its task is suspended,
        // even if another callback is registered meanwhile.
        Callback callback = m_onClickCloseButtonCallBack;
        co_await callback();
    }
}

// Fetches the full data of the held card and opens the detail dialog on it. Only the loading
// animation is raised here, not the touch mask. A null card or a panel without the dialog ends it
// before anything is shown.
Platform::Task<void> FightOrganizationConFirmationUIPanel::CardSlotLongTap(
    Infrastructure::Data::Shared<Infrastructure::Data::Card::CardData> cardData) {
    Common::Dialog::CardDetailDialog* dialog = m_confirmation.cardDetailDialog;
    if (cardData == nullptr || dialog == nullptr) {
        co_return;
    }
    Root().SetActiveLoadingAnime(true);
    auto fetching = Root().Api()->CardApi().GetCardDetailData(cardData->UID());
    const auto fetched = co_await fetching;
    // A failure leaves the loading animation to the error policy.
    if (!fetched.IsSuccess()) {
        co_return;
    }
    Root().SetActiveLoadingAnime(false);
    auto setting = dialog->Setup(fetched.Data(), cardData, true);
    if (!co_await setting) {
        co_return;
    }
    // Captures the card's uid by value, so the toggle does not depend on the card object. It is
    // registered before the dialog opens, which means the first tap on the lock already finds this
    // card's handler.
    dialog->RegisterLockToggleCallback(
        [this, uid = cardData->UID()](bool isLock) { return ToggleLock(uid, isLock); });
    dialog->Open();
}

// Changes the lock on the server, then fetches the whole edit info again instead of patching the
// card locally. The picker and the group are refreshed from that one answer, so they agree on the
// lock. If either call fails, both keep their old data and the loading animation stays up.
Platform::Task<void> FightOrganizationConFirmationUIPanel::ToggleLock(std::int64_t uid, bool isLock) {
    Root().SetActiveLoadingAnime(true);
    auto& cards = Root().Api()->CardApi();
    auto changing = isLock ? cards.Lock(uid) : cards.Unlock(uid);
    const auto changed = co_await changing;
    if (!changed.IsSuccess()) {
        co_return;
    }
    auto refetching = Root().Api()->TeamApi().GetTeamEditInfo();
    const auto refetched = co_await refetching;
    if (!refetched.IsSuccess()) {
        co_return;
    }
    m_confirmation.fightCardSelectDialog->UpdateCardList(refetched.Data()->CardList());
    m_confirmation.teamEditFightGroupnDialog->SetEditCardData(refetched.Data()->CardList());
    m_confirmation.teamEditFightGroupnDialog->SetTeam(refetched.Data()->FightEditData());
    Root().SetActiveLoadingAnime(false);
}

}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
