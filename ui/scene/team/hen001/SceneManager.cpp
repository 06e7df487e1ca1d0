/*
 * Loads the player's team data, connects the team panel to its dialogs and sends edits to the
 * server. OnOpen fetches the data, fills the dialogs and the panel and registers the callbacks;
 * OnStart then runs the training tab's tutorial step and reveals the screen. From there the
 * callbacks drive everything: a slot opens a picker, the choice made there becomes a request, and
 * fight and training saves are redrawn from the answer. The favourite slots' card IDs are kept
 * alongside, because the card detail dialog depends on them.
 */
#include "ui/scene/team/hen001/SceneManager.h"

#include <algorithm>
#include <utility>

#include "infrastructure/api/ICardApi.h"
#include "infrastructure/api/ITeamApi.h"
#include "infrastructure/data/card/DetailData.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/dialog/CardFilterDialog.h"
#include "ui/scene/common/dialog/CardSortDialog.h"
#include "ui/scene/common/dialog/CardSpEffectDialog.h"
#include "ui/scene/common/team/FightCardSelectDialog.h"
#include "ui/scene/common/team/FightFighterSelectDialog.h"
#include "ui/scene/common/team/TrainingFighterSelectDialog.h"
#include "ui/scene/team/hen001/ui/FavoriteCardSelectDialog.h"
#include "ui/scene/team/hen001/ui/TeamUIPanel.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Team::HEN001 {
namespace {

using Type = Defines::SceneConstant::Type;
using Navi = Common::Navigation;
using Sound = ::VRDA::UI::Project::SoundManager;
using Project::TutorialManager;

::VRDA::UI::Project::SceneRoot& Root() {
    // Dereferenced unchecked, so nothing in this scene may run before the scene root exists.
    return *::VRDA::UI::Project::SceneRoot::I();
}

// Silent when the root has no sound manager, so callers need no check of their own.
void PlaySe(Sound::SE se) {
    if (Sound* sound = Root().Sound()) {
        sound->PlaySe(se);
    }
}

// For callbacks that finish their work at once but still have to return a task.
Platform::Task<void> Done() {
    return Platform::Tasks::CompletedTask();
}

}  // namespace

// Open's task is passed on without being awaited here, so the stalled-screen helper receives its
// result together with the Team and MyPage scene types.
Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::Team, Type::MyPage);
}

// Any failing step returns false at once, leaving the later dialogs unfilled and the handlers
// unregistered. The loading animation is left on even after success; OnStart turns it off.
Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Root().SetActiveLoadingAnime(true);
    // An unchecked cast: this scene has to be given a HeaderFooterController as its header and
    // footer.
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<bool> status = frame.CallInterface();
    if (!co_await status) {
        co_return false;
    }
    auto fetching = Root().Api()->TeamApi().GetTeamEditInfo();
    const auto fetched = co_await fetching;
    if (!fetched.IsSuccess() || fetched.Data() == nullptr) {
        co_return false;
    }
    // Refers into the fetched response, which stays alive in the coroutine until the end, so the
    // reference holds across the awaits below.
    const auto& info = *fetched.Data();
    Platform::Engine::OwnedTask<bool> fighters =
        m_parts.fightFighterSelectDialog->Initialize(info.FighterDataList());
    if (!co_await fighters) {
        co_return false;
    }
    Platform::Engine::OwnedTask<bool> trainers =
        m_parts.trainingFighterSelectDialog->Initialize(info.FighterDataList());
    if (!co_await trainers) {
        co_return false;
    }
    Platform::Engine::OwnedTask<bool> cards = m_parts.fightCardSelectDialog->Initialize(info.CardList());
    if (!co_await cards) {
        co_return false;
    }
    Platform::Engine::OwnedTask<bool> favorites =
        m_parts.favoriteCardSelectDialog->Inintialize(info.CardList(), info.CardMaxNum());
    if (!co_await favorites) {
        co_return false;
    }
    m_parts.cardFilterDialog->Initialize(true);
    // Must be set before FillFavoriteCardIDList runs, since that looks the uids up in this list.
    m_cardList = info.CardList();
    std::vector<std::int64_t> uids;
    for (const auto& slot : UI::FavoriteGroup::SortedSlots(info.FavoriteCardEditData())) {
        // An empty slot still adds an entry, 0, so positions in the list keep matching the slots.
        uids.push_back(slot ? slot->CardUID() : 0);
    }
    FillFavoriteCardIDList(uids);
    // The left button closes and the right one confirms. RegisterHandlers wires them the same way,
    // so labels and handlers have to change together.
    Common::Dialog::DoubleButtonDialog& entrust = *m_parts.entrustDialog;
    entrust.SetTitle("おまかせ編成確認");
    entrust.SetMessage("表示中のチームをおまかせで編成します。よろしいですか？");
    entrust.SetLeftButtonText("閉じる");
    entrust.SetRightButtonText("確認");
    // Done before the panel is built, so its callbacks are already in place when its slots and
    // tabs appear.
    RegisterHandlers();
    Platform::Engine::OwnedTask<void> building = m_parts.teamUIPanel->Initialize(fetched.Data());
    co_await building;
    co_return true;
}

// Turns card uids into the cards' own IDs, one entry per uid, with 0 where there is no match. If
// m_cardList holds only uid 501 with ID 12, the uids 501, 0 and 777 give 12, 0 and 0. The old
// contents are dropped first, so a repeated call replaces the list.
void SceneManager::FillFavoriteCardIDList(const std::vector<std::int64_t>& uids) {
    m_favoriteCardIDList.clear();
    for (const std::int64_t uid : uids) {
        const auto card = std::find_if(m_cardList.begin(), m_cardList.end(), [uid](const EditCardRecord& c) {
            // The record is tested before it is read, as the list may hold null entries. A uid of
            // 0 or less means no card and never matches.
            return c && uid > 0 && c->UID() == uid;
        });
        m_favoriteCardIDList.push_back(card != m_cardList.end() ? (*card)->ID() : 0);
    }
}

// The handlers capture this scene by pointer, so it has to outlive any call from the panel or the
// dialogs. Where a handler starts a coroutine, its stated return type converts the method's
// OwnedTask into the Task being returned.
void SceneManager::RegisterHandlers() {
    UI::TeamUIPanel& panel = *m_parts.teamUIPanel;
    // 1 to 4: the fight group's slots and the card detail.
    panel.RegisterFightFighterSlotCallback(
        [this](Common::Team::TeamEditFightGroup::FighterRecord fighter, std::vector<std::int32_t> ids) {
            m_parts.fightFighterSelectDialog->StartFighterSelect(std::move(fighter), ids);
            return Done();
        });
    panel.RegisterFightFighterCardSlotCallback([this](Common::Team::TeamEditFightGroup::CardRecord card,
                                                      std::vector<std::int64_t> uids,
                                                      Common::Team::TeamEditFightGroup::SlotRecord slot) {
        // The card picker takes the slot by dereferencing it, so without a slot record the tap
        // does nothing.
        if (slot != nullptr) {
            m_parts.fightCardSelectDialog->StartFighterSelect(std::move(card), uids, *slot);
        }
        return Done();
    });
    panel.RegisterFightFighterCardSlotLongTapCallback(
        [this](Common::Team::TeamEditFightGroup::CardRecord card) -> Platform::Task<void> {
            return CardSlotLongTap(std::move(card));
        });
    m_parts.cardDetailDialog->RegisterSpecialEffectButtonCallback(
        [this](Common::Dialog::CardDetailDialog::EffectList list) {
            m_parts.cardSpEffectDialog->SetSpecialEffectList(list);
            return Done();
        });
    // 5 to 7: the tabs, each asking for its how-to-play pages again.
    panel.RegisterOnClickTrainigTabCallback([this]() -> Platform::Task<void> {
        PlaySe(Sound::SE::TapChange);
        return OpenTrainigTutorial();
    });
    panel.RegisterOnClickFightTabCallback([this]() -> Platform::Task<void> {
        PlaySe(Sound::SE::TapChange);
        return OpenFightTutorial();
    });
    panel.RegisterOnClickFavoriteTabCallback([this]() -> Platform::Task<void> {
        PlaySe(Sound::SE::TapChange);
        return OpenFavoriteTutorial();
    });
    // 8 to 12: the fight saves and the entrust dialog.
    m_parts.fightFighterSelectDialog->RegisterClickRightButtonCallback(
        [this]() -> Platform::Task<void> { return OnClickFighterSelectDialogButton(); });
    m_parts.fightCardSelectDialog->RegisterClickRightButtonCallback(
        [this]() -> Platform::Task<void> { return OnClickFighterCardSelectDialogButton(); });
    m_parts.entrustDialog->RegisterClickLeftButtonCallback([this] {
        m_parts.entrustDialog->Close();
        return Done();
    });
    m_parts.entrustDialog->RegisterClickRightButtonCallback(
        [this]() -> Platform::Task<void> { return OnClickEntrustButton(); });
    // Only asks for confirmation. The team changes when the dialog's right button leads to
    // OnClickEntrustButton.
    panel.RegisterAutoOrganizationCallback([this] {
        m_parts.entrustDialog->Open();
        return Done();
    });
    // 13 to 16: the training group and its picker.
    panel.RegisterTrainingFighterSlotCallback([this](std::int32_t fighterId, std::vector<std::int32_t> ids) {
        m_parts.trainingFighterSelectDialog->StartFighterSelect(fighterId, ids);
        return Done();
    });
    panel.RegisterFavoriteFighterSlotCallback(
        [this](std::int32_t slot, std::int64_t uid, std::int64_t leaderUid, UI::FavoriteGroup::Cards cards) {
            m_parts.favoriteCardSelectDialog->SetCursor(slot, uid, leaderUid, std::move(cards));
            return Done();
        });
    m_parts.trainingFighterSelectDialog->RegisterClickButtonCallback([this] {
        m_parts.trainingFighterSelectDialog->Close();
        return Done();
    });
    m_parts.trainingFighterSelectDialog->RegisterFighterButtonCallback(
        [this](std::int32_t fighterId) -> Platform::Task<void> {
            return OnClickTrainingFighterSelectDialogButton(fighterId);
        });
    // 17 to 22: the favourite card picker with its filter and sort.
    UI::FavoriteCardSelectDialog& picker = *m_parts.favoriteCardSelectDialog;
    picker.RegisterClickButtonCallback([this] {
        m_parts.favoriteCardSelectDialog->Close();
        return Done();
    });
    // The picker passes the slot third, while UpdateFavoriteFighter takes it first. The two
    // records share a type, as do the two uids, so the compiler would not notice before and after
    // being swapped.
    picker.RegisterClickCardButtonCallback([this](EditCardRecord before, EditCardRecord after,
                                                  std::int32_t slot, std::int64_t beforeUid,
                                                  std::int64_t afterUid) -> Platform::Task<void> {
        return UpdateFavoriteFighter(slot, std::move(before), std::move(after), beforeUid, afterUid);
    });
    picker.RegisterClickFilterButtonCallback([this](UI::FavoriteCardSelectDialog::FilterRecord filter) {
        // Without a filter record the dialog still opens, with its toggles left as they were.
        if (filter != nullptr) {
            m_parts.cardFilterDialog->SetToggle(*filter);
        }
        m_parts.cardFilterDialog->Open();
        return Done();
    });
    picker.RegisterClickSortButtonCallback([this](Common::CardSortData::SortTypes sortType) {
        m_parts.cardSortDialog->SetToggle(sortType);
        m_parts.cardSortDialog->Open();
        return Done();
    });
    m_parts.cardFilterDialog->RegisterClickOkButtonCallback(
        [this](std::shared_ptr<const Common::CardFilterData> filter) {
            m_parts.favoriteCardSelectDialog->FilterCard(std::move(filter));
            m_parts.cardFilterDialog->Close();
            return Done();
        });
    m_parts.cardSortDialog->RegisterClickOkButtonCallback([this](Common::CardSortData::SortTypes sortType) {
        m_parts.favoriteCardSelectDialog->SortCard(sortType);
        m_parts.cardSortDialog->Close();
        return Done();
    });
}

// The tutorial step comes before the transition opens, so its request is finished by the time the
// screen is revealed. The navigation, the header and footer and the panel then come in together,
// and the music starts once all three are done.
Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Platform::Engine::OwnedTask<void> tutorial = OpenTrainigTutorial();
    co_await tutorial;
    Root().SetActiveLoadingAnime(false);
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    // Set before the transition opens, so the back button already works when the player first sees
    // the screen.
    frame.SetBackButtonEvent([this] { return OnClickBackButton(); });
    Platform::Task<void> reveal = Root().OpenTransition();
    co_await reveal;
    // Gathered and awaited as one, so the wait is for the slowest of them and not for their sum.
    std::vector<Platform::Task<void>> showing;
    showing.push_back(
        frame.SetNavigation(Navi::NavigationType::All, Navi::PageType::Team, Navi::NaviType::SelectTeam));
    showing.push_back(frame.Active(Type::Team));
    showing.push_back(m_parts.teamUIPanel->Show());
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(showing));
    co_await all;
    if (Sound* sound = Root().Sound()) {
        sound->PlayBgm(Sound::BGM::Common, true);
    }
}

// Reverses the order of OnStart: the transition closes first, and only then does the loading
// animation go on.
Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = Root().CloseTransition();
    co_await closing;
    Root().SetActiveLoadingAnime(true);
}

Platform::Task<void> SceneManager::OnClickBackButton() {
    return ChangeScene(Type::MyPage);
}

// The shared flow behind the three tabs' tutorials; ask is the TutorialManager method that fetches
// the pages for one tab. The dialog opens only if the request succeeded, returned data and reports
// a first transition. In other cases the tab simply carries on.
Platform::Engine::OwnedTask<void> SceneManager::OpenHowToPlay(HowToPlayAsk ask) {
    Root().SetActiveLoadingAnime(true);
    TutorialManager& tutorials = *Root().Tutorial();
    // The parentheses around the member pointer expression are required, because a call binds
    // tighter than the .* operator.
    Platform::Task<TutorialManager::HowToPlayResponse> asking = (tutorials.*ask)();
    const auto answer = co_await asking;
    if (answer.IsSuccess() && answer.Data() != nullptr && answer.Data()->IsFirstTransition()) {
        Platform::Task<void> opening =
            tutorials.OpenTutorialDialog(answer.Data()->TitleList(), answer.Data()->HowToPlayDictionary());
        co_await opening;
    }
    // Also after a failure: the tab's screen is not left under a loading animation nothing else hides.
    Root().SetActiveLoadingAnime(false);
}

Platform::Engine::OwnedTask<void> SceneManager::OpenTrainigTutorial() {
    return OpenHowToPlay(&TutorialManager::GetTrainingTeamHowToPlayData);
}

Platform::Engine::OwnedTask<void> SceneManager::OpenFightTutorial() {
    return OpenHowToPlay(&TutorialManager::GetFightTeamHowToPlayData);
}

Platform::Engine::OwnedTask<void> SceneManager::OpenFavoriteTutorial() {
    return OpenHowToPlay(&TutorialManager::GetFavoriteTeamHowToPlayData);
}

// Saves the fight team after a pick; isCard tells whether the card picker or the fighter picker
// made the choice. The panel works out the three slots with that choice put in, and after a
// successful send it is redrawn from the server's answer. When nothing is sent or the request
// fails, the panel is not updated and the picker is not closed.
Platform::Engine::OwnedTask<void> SceneManager::SaveFightTeam(bool isCard) {
    UI::TeamUIPanel& panel = *m_parts.teamUIPanel;
    // Stays empty when the picker has no choice, and the size check below then ends the save
    // without a request.
    std::vector<Common::Team::ResultFightSlotData> team;
    if (isCard) {
        if (const auto& chosen = m_parts.fightCardSelectDialog->SelectedCard(); chosen != nullptr) {
            team = panel.GetChangedFighterCardTeam(*chosen);
        }
    } else if (const auto& chosen = m_parts.fightFighterSelectDialog->SelectFighterData();
               chosen != nullptr) {
        team = panel.GetChangedFighterTeam(chosen->ID());
    }
    // No team on screen (or no choice): nothing to send.
    if (team.size() != 3) {
        co_return;
    }
    // Read before the first await, like the slots above, so the number and the members sent belong
    // to the same team.
    const std::int32_t teamNumber = panel.FightTopTeamNum();
    Root().SetActiveLoadingAnime(true);
    auto sending = Root().Api()->TeamApi().UpdateFightTeam(teamNumber, team[0].FighterId, team[0].CardUid,
                                                           team[1].FighterId, team[1].CardUid,
                                                           team[2].FighterId, team[2].CardUid);
    const auto sent = co_await sending;
    if (!sent.IsSuccess()) {
        co_return;
    }
    Root().SetActiveLoadingAnime(false);
    // Redrawn from the answer before the picker closes, so the new team is already in place behind
    // it.
    panel.UpdateSelectFightFighter(sent.Data());
    if (isCard) {
        m_parts.fightCardSelectDialog->Close();
    } else {
        m_parts.fightFighterSelectDialog->Close();
    }
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickFighterSelectDialogButton() {
    return SaveFightTeam(false);
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickFighterCardSelectDialogButton() {
    return SaveFightTeam(true);
}

// The training counterpart of SaveFightTeam. The fighter comes straight from the button callback,
// not from a choice stored in the dialog, and the team is three fighter IDs with no cards.
Platform::Engine::OwnedTask<void> SceneManager::OnClickTrainingFighterSelectDialogButton(
    std::int32_t fighterID) {
    UI::TeamUIPanel& panel = *m_parts.teamUIPanel;
    const std::vector<std::int32_t> team = panel.GetChangedTrainingFighterTeam(fighterID);
    // Also protects the three fixed indexes below, since an empty result would be read out of
    // range.
    if (team.size() != 3) {
        co_return;
    }
    const std::int32_t teamNumber = panel.TraningTopTeamNum();
    Root().SetActiveLoadingAnime(true);
    auto sending = Root().Api()->TeamApi().UpdateTrainingTeam(teamNumber, team[0], team[1], team[2]);
    const auto sent = co_await sending;
    if (!sent.IsSuccess()) {
        co_return;
    }
    Root().SetActiveLoadingAnime(false);
    panel.UpdateSelectTrainingFighter(sent.Data());
    m_parts.trainingFighterSelectDialog->Close();
}

// Sends only the number of the fight team on top, with no fighters or cards. The members come back
// in the answer, which is drawn the same way as after a manual save.
Platform::Engine::OwnedTask<void> SceneManager::OnClickEntrustButton() {
    const std::int32_t teamNumber = m_parts.teamUIPanel->FightTopTeamNum();
    Root().SetActiveLoadingAnime(true);
    auto sending = Root().Api()->TeamApi().UpdateAutoFightTeam(teamNumber);
    const auto sent = co_await sending;
    if (!sent.IsSuccess()) {
        co_return;
    }
    Root().SetActiveLoadingAnime(false);
    m_parts.teamUIPanel->UpdateSelectFightFighter(sent.Data());
    m_parts.entrustDialog->Close();
}

// Opens the card detail for a fight slot held down; a slot without a card does nothing. The record
// is taken by value so that it stays valid across the awaits and can be handed on to the lock
// handler.
Platform::Engine::OwnedTask<void> SceneManager::CardSlotLongTap(CardRecord card) {
    if (card == nullptr) {
        co_return;
    }
    Root().SetActiveLoadingAnime(true);
    auto fetching = Root().Api()->CardApi().GetCardDetailData(card->UID());
    const auto fetched = co_await fetching;
    if (!fetched.IsSuccess()) {
        co_return;
    }
    Root().SetActiveLoadingAnime(false);
    // Any copy of a favourite master card keeps the pictures the favourite slots show.
    const bool isFavorite =
        card->ID() != 0 && std::find(m_favoriteCardIDList.begin(), m_favoriteCardIDList.end(), card->ID()) !=
                               m_favoriteCardIDList.end();
    Platform::Engine::OwnedTask<bool> setting =
        m_parts.cardDetailDialog->Setup(fetched.Data(), card, !isFavorite);
    // The dialog opens only after its setup has succeeded, so a failed setup never shows a
    // half-filled card.
    if (!co_await setting) {
        co_return;
    }
    // Registered on every long tap and not in RegisterHandlers, because the handler has to carry
    // the card now on show.
    m_parts.cardDetailDialog->RegisterLockToggleCallback(
        [this, card](bool isLock) -> Platform::Task<void> { return OnClickLockToggle(card, isLock); });
    m_parts.cardDetailDialog->Open();
}

// Changes the lock on the server, then fetches the team data again instead of altering the records
// held here. The lists are replaced only when both requests succeed.
Platform::Engine::OwnedTask<void> SceneManager::OnClickLockToggle(CardRecord card, bool isLock) {
    if (card == nullptr) {
        co_return;
    }
    Root().SetActiveLoadingAnime(true);
    auto& cards = Root().Api()->CardApi();
    auto changing = isLock ? cards.Lock(card->UID()) : cards.Unlock(card->UID());
    const auto changed = co_await changing;
    if (!changed.IsSuccess()) {
        co_return;
    }
    auto refetching = Root().Api()->TeamApi().GetTeamEditInfo();
    const auto refetched = co_await refetching;
    if (!refetched.IsSuccess() || refetched.Data() == nullptr) {
        co_return;
    }
    const auto& info = *refetched.Data();
    // Both pickers and the panel are given lists from the same response, so they agree on which
    // cards are locked.
    m_parts.fightCardSelectDialog->UpdateCardList(info.CardList());
    m_parts.favoriteCardSelectDialog->UpdateCardList(info.CardList());
    m_parts.teamUIPanel->UpdateSelectFightCardList(info.CardList());
    m_parts.teamUIPanel->UpdateSelectFightFighter(info.FightEditData());
    Root().SetActiveLoadingAnime(false);
}

// Unlike the fight saves, this redraws the slot first and then lets the panel send its own
// favourite slots, so the redraw must finish before the send starts. Touch is off throughout,
// which keeps a second swap from starting between the two steps.
Platform::Engine::OwnedTask<void> SceneManager::UpdateFavoriteFighter(std::int32_t slotIndex,
                                                                      EditCardRecord beforeEditCardData,
                                                                      EditCardRecord afterEditCardData,
                                                                      std::int64_t beforeCardUID,
                                                                      std::int64_t afterCardUID) {
    Root().SetActiveLoadingAnime(true);
    Root().SetEnableTouch(false);
    // The records are moved into the panel here and must not be read afterwards; the uids are
    // plain numbers and stay usable.
    Platform::Task<void> redrawing = m_parts.teamUIPanel->UpdatafavoriteSlot(
        slotIndex, std::move(beforeEditCardData), std::move(afterEditCardData), beforeCardUID, afterCardUID);
    co_await redrawing;
    Platform::Task<bool> sending = m_parts.teamUIPanel->UpdateFavoriteFighter();
    // The result is not looked at because the steps below are the same either way: input comes
    // back, the ID list is rebuilt from the slots and the picker closes.
    co_await sending;
    Root().SetActiveLoadingAnime(false);
    Root().SetEnableTouch(true);
    // What the slots show now is what the server holds, after a failure too.
    FillFavoriteCardIDList(m_parts.teamUIPanel->FavoriteCardUIDs());
    m_parts.favoriteCardSelectDialog->Close();
}

}  // namespace VRDA::UI::Scene::Team::HEN001
