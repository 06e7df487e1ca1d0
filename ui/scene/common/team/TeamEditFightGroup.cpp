/*
 * Builds the pages of the fight team editor and answers the clicks on their slots. Initialize
 * loads the pictures, makes a page for each team and maps team number and slot order to a widget;
 * SetTeam then writes the data into those widgets and can run again with new data. The click
 * handlers look the team up afresh, note the slot in m_slotNum and pass the current fighter or
 * card to a registered callback. GetChangedFighterTeam and GetChangedFighterCardTeam later combine
 * that slot with the team on top.
 */
#include "ui/scene/common/team/TeamEditFightGroup.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/common/team/FightEditFighter.h"

namespace VRDA::UI::Scene::Common::Team {

namespace Data = Infrastructure::Data;
using Data::Team::FightTeamData;

namespace {

using Picture = std::shared_ptr<Platform::Assets::Sprite>;

// Serves both picture maps; the last argument only words the log. Returning null lets the rest of
// the team still be drawn.
template <class Map, class Key>
Picture PictureOf(const Map& pictures, const Key& key, const char* what) {
    const auto found = pictures.find(key);
    if (found == pictures.end()) {
        // Shown but never given to Initialize: the empty picture, not a failure.
        Platform::Log::Error(std::string("a fight team shows a ") + what +
                             " the group was not given: " + std::to_string(key));
        return nullptr;
    }
    return found->second;
}

}  // namespace

Platform::Engine::OwnedTask<void> TeamEditFightGroup::Initialize(EditData fightEditData, Fighters fighters,
                                                                 Cards cards, bool isSupportButton) {
    m_teamFighterDataList = std::move(fighters);
    m_editCardDataList = std::move(cards);
    std::vector<Platform::Task<Picture>> fighterLoads;
    std::vector<Platform::Task<Picture>> cardLoads;
    for (const auto& fighter : m_teamFighterDataList) {
        fighterLoads.push_back(
            Card::Assets().LoadCharacterBattleUpBodyShadowEditImage(fighter->FightEditImageResourceID()));
    }
    for (const auto& card : m_editCardDataList) {
        // A card has one entry in the picture map, under its UID, with the icon for its awakening
        // state when Initialize ran.
        cardLoads.push_back(Card::Assets().LoadCardIcon(
            card->IsAwaken() ? card->AwakeningAfterIconResourceID() : card->AwakeningBeforeIconResourceID()));
    }
    const auto cardIcons = co_await Platform::Tasks::WhenAll(std::move(cardLoads));
    const auto fighterImages = co_await Platform::Tasks::WhenAll(std::move(fighterLoads));
    // Index i ties a record to its picture, so the lists must not be reordered between queuing the
    // loads and this point.
    for (std::size_t i = 0; i < m_teamFighterDataList.size(); ++i) {
        m_fighterSpriteDic.emplace(m_teamFighterDataList[i]->ID(), fighterImages[i]);
    }
    for (std::size_t i = 0; i < m_editCardDataList.size(); ++i) {
        m_cardSpriteDic.emplace(m_editCardDataList[i]->UID(), cardIcons[i]);
    }
    const Data::List<FightTeamData> noTeams;
    // Without edit data the empty list stands in, so no page is made and the pager begins with 0.
    const auto& teams = fightEditData ? fightEditData->TeamList() : noTeams;
    m_pager.Begin(static_cast<std::int32_t>(teams.size()));
    for (const auto& team : teams) {
        Platform::Engine::GameObject* page =
            Platform::Engine::Templates::Instantiate(m_parts.teamBaseTemplate);
        const auto slots = page->GetComponentsInChildren<FightEditFighter>(true);
        // Widgets are taken in the order the page lists them, but stored under the slot's own
        // order. With 3 widgets and 4 slots, the fourth slot is logged here, and SetTeam later
        // finds no widget for it and skips it.
        std::size_t j = 0;
        for (const auto& slot : team->SlotList()) {
            if (j >= slots.size()) {
                Platform::Log::Error("a fight team page holds fewer slots than its team");
                break;
            }
            slots[j]->Inintialize();
            m_trainingFighterUIDic.emplace(std::pair{team->TeamNumber(), slot->Order()}, slots[j++]);
        }
        m_pager.AddPage(page);
    }
    // A last edited team outside the list opens the first page rather than one that does not exist.
    m_pager.Open(FightFirstPage(fightEditData ? fightEditData->LastEditTeamNumber() : 0, teams.size()));
    // Comes after the loop, because SetTeam finds its widgets in the map filled there, and after
    // the first page is chosen, because the move empties fightEditData.
    SetTeam(std::move(fightEditData));
    UpdateScrollUI();
    if (m_parts.supportCardButtonObject != nullptr) {
        m_parts.supportCardButtonObject->SetActive(isSupportButton);
    }
}

void TeamEditFightGroup::SetTeam(EditData fightEditData) {
    // Stored even when null, which makes TeamOf find no team and TopTeamNum answer 0; the widgets
    // then keep what they showed.
    m_fightEditData = std::move(fightEditData);
    if (!m_fightEditData) {
        return;
    }
    for (const auto& team : m_fightEditData->TeamList()) {
        const std::int32_t number = team->TeamNumber();
        for (const auto& slot : team->SlotList()) {
            // No pages are made here: a team or slot that Initialize did not see has no widget and
            // is skipped.
            FightEditFighter* widget = SlotWidget(number, slot->Order());
            if (widget == nullptr) {
                Platform::Log::Error("a fight team slot has no page");
                continue;
            }
            const std::int32_t order = slot->Order();
            // The callbacks carry the numbers, not the slot record, so a click reads whatever edit
            // data is current by then.
            widget->RegisterClickSlotCallback(
                [this, number, order] { return OnClickFighterSlot(number, order); });
            widget->RegisterClickCardSlotCallback(
                [this, number, order](CardRecord) { return OnClickCardSlot(number, order); });
            widget->RegisterClickCardSlotLongTapCallback(
                [this, number, order](CardRecord) { return OnHoldCardSlot(number, order); });
            if (slot->IsEmptyFighter()) {
                widget->SetFighterEnable(false);
            } else {
                FighterRecord fighter;
                for (const auto& candidate : m_teamFighterDataList) {
                    if (candidate->ID() == slot->FighterID()) {
                        fighter = candidate;
                        break;
                    }
                }
                if (fighter == nullptr) {
                    Platform::Log::Error("a fight team shows a fighter the group was not given: " +
                                         std::to_string(slot->FighterID()));
                    widget->SetFighterEnable(false);
                } else {
                    widget->SetFighter(*fighter, PictureOf(m_fighterSpriteDic, fighter->ID(), "fighter"),
                                       *slot);
                }
            }
            // The fighter part is done by now, so the continue skips only the card part.
            if (slot->IsEmptyCard()) {
                widget->SetStatusTextColor(false);
                widget->SetCardEnable(false);
                continue;
            }
            CardRecord card;
            for (const auto& candidate : m_editCardDataList) {
                if (candidate->UID() == slot->CardUID()) {
                    card = candidate;
                    break;
                }
            }
            widget->SetCardData(card, PictureOf(m_cardSpriteDic, slot->CardUID(), "card"),
                                m_parts.blinkCanvasGroup);
        }
    }
}

const FightTeamData* TeamEditFightGroup::TeamOf(std::int32_t teamNumber) const {
    return m_fightEditData ? FindTeam(m_fightEditData->TeamList(), teamNumber) : nullptr;
}

Platform::Task<void> TeamEditFightGroup::OnClickFighterSlot(std::int32_t teamNumber, std::int32_t order) {
    Card::PlayTapSound();
    // Noted before the checks below, and read later by GetChangedFighterTeam to know which slot
    // the pick is for.
    m_slotNum = order;
    const FightTeamData* team = TeamOf(teamNumber);
    if (!m_onClickFightFighterSlotCallback || team == nullptr) {
        co_return;
    }
    FighterRecord fighter;
    std::vector<std::int32_t> ids;
    for (const auto& slot : team->SlotList()) {
        // The clicked slot and empty ones are included. With slots holding 3, 0 and 7, a click on
        // the empty second one passes a null fighter and the ids 3, 0, 7; the picker passes over
        // the 0.
        ids.push_back(slot->FighterID());
        if (slot->Order() == order && fighter == nullptr) {
            for (const auto& candidate : m_teamFighterDataList) {
                if (candidate->ID() == slot->FighterID()) {
                    fighter = candidate;
                    break;
                }
            }
        }
    }
    // A copy, so that registering another callback during the wait does not destroy the one
    // running.
    FighterSlotCallback callback = m_onClickFightFighterSlotCallback;
    co_await callback(std::move(fighter), std::move(ids));
}

Platform::Task<void> TeamEditFightGroup::OnClickCardSlot(std::int32_t teamNumber, std::int32_t order) {
    Card::PlayTapSound();
    m_slotNum = order;
    const FightTeamData* team = TeamOf(teamNumber);
    if (!m_onClickFightFighterCardSlotCallback || team == nullptr) {
        co_return;
    }
    SlotRecord edited;
    std::vector<std::int64_t> uids;
    for (const auto& slot : team->SlotList()) {
        uids.push_back(slot->CardUID());
        if (slot->Order() == order && edited == nullptr) {
            edited = slot;
        }
    }
    CardRecord card;
    const FightEditFighter* widget = SlotWidget(teamNumber, order);
    // The card stays null unless both the slot record and the widget hold one. The widget's UID
    // then picks the record from the group's own list.
    if (edited != nullptr && !edited->IsEmptyCard() && widget != nullptr && widget->CardData() != nullptr) {
        for (const auto& candidate : m_editCardDataList) {
            if (candidate->UID() == widget->CardData()->UID()) {
                card = candidate;
                break;
            }
        }
    }
    CardSlotCallback callback = m_onClickFightFighterCardSlotCallback;
    co_await callback(std::move(card), std::move(uids), std::move(edited));
}

// Unlike a click, a hold leaves m_slotNum alone, so the slot noted for a later change stays the
// one last clicked.
Platform::Task<void> TeamEditFightGroup::OnHoldCardSlot(std::int32_t teamNumber, std::int32_t order) {
    const FightTeamData* team = TeamOf(teamNumber);
    const FightEditFighter* widget = SlotWidget(teamNumber, order);
    const FightTeamData::SlotData* slot = nullptr;
    if (team != nullptr) {
        for (const auto& candidate : team->SlotList()) {
            if (candidate->Order() == order) {
                slot = candidate.get();
                break;
            }
        }
    }
    // A hold on an empty card part does nothing, not even the sound.
    if (slot == nullptr || slot->IsEmptyCard() || widget == nullptr) {
        co_return;
    }
    Card::PlayTapSound();
    if (m_onClickFightFighterCardSlotLongTapCallback) {
        CardSlotLongTapCallback callback = m_onClickFightFighterCardSlotLongTapCallback;
        co_await callback(widget->CardData());
    }
}

// Goes by the page on top at the time of the call, not by the team that was clicked.
const FightTeamData* TeamEditFightGroup::ShownTeam() const {
    return TeamOf(TopTeamNum());
}

// Fighter and card clicks share m_slotNum, so the slot is that of the last click of either kind.
std::vector<ResultFightSlotData> TeamEditFightGroup::GetChangedFighterTeam(std::int32_t fighterId) const {
    return ChangedFighterTeam(ShownTeam(), m_slotNum, fighterId);
}

std::vector<ResultFightSlotData> TeamEditFightGroup::GetChangedFighterCardTeam(
    const Infrastructure::Data::Card::CardData& card) const {
    return ChangedFighterCardTeam(ShownTeam(), m_slotNum, card);
}

std::int32_t TeamEditFightGroup::TopTeamNum() const {
    // The Team:: qualifier selects the free function; the bare name would find this member
    // instead.
    return m_fightEditData ? Team::TopTeamNum(m_fightEditData->TeamList(), m_pager.Index()) : 0;
}

void TeamEditFightGroup::UpdateScrollUI() {
    m_pager.Show(TopTeamNum());
}

void TeamEditFightGroup::Update() {
    // Without edit data the test ends before the pager is asked. Otherwise the display is
    // refreshed only when the pager reports a move, not on each call.
    if (m_fightEditData && m_pager.Moved()) {
        UpdateScrollUI();
    }
}

Platform::Task<void> TeamEditFightGroup::OnClickAutoOrganization() {
    Card::PlayTapSound();
    if (m_onClickAutoOrganizationCallback) {
        AutoOrganizationCallback callback = m_onClickAutoOrganizationCallback;
        co_await callback();
    }
}

Platform::Task<void> TeamEditFightGroup::OnClickSupport() {
    Card::PlayTapSound();
    if (m_onClickSupportCallback) {
        SupportCallback callback = m_onClickSupportCallback;
        co_await callback(TopTeamNum());
    }
}

FightEditFighter* TeamEditFightGroup::SlotWidget(std::int32_t teamNumber, std::int32_t order) const {
    // A pair that no page was built for gives null, which the callers check before use.
    const auto found = m_trainingFighterUIDic.find({teamNumber, order});
    return found != m_trainingFighterUIDic.end() ? found->second : nullptr;
}

}  // namespace VRDA::UI::Scene::Common::Team
