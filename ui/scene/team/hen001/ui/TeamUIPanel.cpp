/*
 * Builds the groups behind the three tabs and switches between them by moving their objects
 * between the origin and OUT_POSITION. A tab tap goes through OnClickTab, which first switches the
 * group and then runs the owner's callback for that tab. The remaining methods hand their
 * arguments straight to one group. SetGroupParts must come before everything else, as the group
 * pointers are used without a null check; only the toggle bar may be absent.
 */
#include "ui/scene/team/hen001/ui/TeamUIPanel.h"

#include <cstddef>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"

namespace VRDA::UI::Scene::Team::HEN001::UI {

// The groups are built one after another, each awaited before the next begins. The record must not
// be null: it is dereferenced at once, and the by-value parameter holds it while data refers into
// it across the waits.
Platform::Engine::OwnedTask<void> TeamUIPanel::Initialize(
    Infrastructure::Data::Shared<Infrastructure::Data::Team::TeamEditInfoData> teamEditInfoData) {
    const auto& data = *teamEditInfoData;
    Platform::Engine::OwnedTask<void> training =
        m_groups.trainingGroup->Initialize(data.TrainingEditData(), data.FighterDataList());
    co_await training;
    // The team edit screen has no support card.
    Platform::Engine::OwnedTask<void> fight =
        m_groups.fightGroup->Initialize(data.FightEditData(), data.FighterDataList(), data.CardList(), false);
    co_await fight;
    Platform::Engine::OwnedTask<void> favorite =
        m_groups.favoriteGroup->Initialize(data.CardList(), data.FavoriteCardEditData());
    co_await favorite;
    // Every group goes out first, so the call below only has to bring one in, whatever positions
    // the objects started with.
    for (Platform::Engine::GameObject* group : m_groups.groupObjList) {
        group->GetTransform().SetLocalPosition(OUT_POSITION);
    }
    m_currentGroupType = GroupType::TRAINING;
    EnableObjectGroup(static_cast<std::int32_t>(GroupType::TRAINING));
    if (m_groups.toggleButtonGroup != nullptr) {
        // By place in the bar: the buttons learn their indexes only when the bar first wakes.
        const auto& tabs = m_groups.toggleButtonGroup->Buttons();
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            tabs[i]->SetState(i == static_cast<std::size_t>(GroupType::TRAINING));
        }
        // Registered last, after the groups are built and the tab states set, so a tap reaches
        // OnClickTab only once there is something to switch.
        m_groups.toggleButtonGroup->RegisterClickEvent(
            [this](::VRDA::UI::Component::Button::ToggleButton& button) { return OnClickTab(button); });
    }
}

// Moves the current group out before the new one in. The order matters when idx is already
// current: the group goes out and comes straight back to the origin, where the reverse order would
// leave it off screen. An idx without a group leaves none on screen and is still recorded as
// current.
void TeamUIPanel::EnableObjectGroup(std::int32_t idx) {
    const auto at = [this](std::int32_t index) -> Platform::Engine::GameObject* {
        if (index < 0 || static_cast<std::size_t>(index) >= m_groups.groupObjList.size()) {
            return nullptr;
        }
        return m_groups.groupObjList[index];
    };
    if (Platform::Engine::GameObject* shown = at(static_cast<std::int32_t>(m_currentGroupType))) {
        shown->GetTransform().SetLocalPosition(OUT_POSITION);
    }
    if (Platform::Engine::GameObject* coming = at(idx)) {
        coming->GetTransform().SetLocalPosition({0, 0, 0});
    }
    m_currentGroupType = static_cast<GroupType>(idx);
}

// The group is switched before the callback is awaited, so the owner already reads the new tab
// from CurrentGroupType and the switch does not wait for its work. An index outside the three
// types leaves the callback empty and nothing runs.
Platform::Engine::OwnedTask<void> TeamUIPanel::OnClickTab(
    ::VRDA::UI::Component::Button::ToggleButton& button) {
    if (!button.IsOn()) {
        co_return;
    }
    const std::int32_t index = button.Index();
    EnableObjectGroup(index);
    // Held as a local copy, so registering another callback during the wait does not destroy the
    // one running.
    TabCallback callback;
    switch (index) {
        case static_cast<std::int32_t>(GroupType::TRAINING):
            callback = m_onClickTrainingTabCallback;
            break;
        case static_cast<std::int32_t>(GroupType::FIGHT):
            callback = m_onClickFightTabCallback;
            break;
        case static_cast<std::int32_t>(GroupType::FAVORITE):
            callback = m_onClickFavoriteTabCallback;
            break;
        default:
            break;
    }
    if (callback) {
        Platform::Task<void> running = callback();
        co_await running;
    }
}

// This and the registrations below are kept by the groups, not the panel, so they need the group
// parts in place; the tab callbacks are the ones the panel stores itself.
void TeamUIPanel::RegisterTrainingFighterSlotCallback(TrainingGroup::SlotCallback callback) {
    m_groups.trainingGroup->RegisterTrainingFighterSlotCallback(std::move(callback));
}

void TeamUIPanel::RegisterFightFighterSlotCallback(FightGroup::FighterSlotCallback callback) {
    m_groups.fightGroup->RegisterFightFighterSlotCallback(std::move(callback));
}

void TeamUIPanel::RegisterFightFighterCardSlotCallback(FightGroup::CardSlotCallback callback) {
    m_groups.fightGroup->RegisterFightFighterCardSlotCallback(std::move(callback));
}

void TeamUIPanel::RegisterFightFighterCardSlotLongTapCallback(FightGroup::CardSlotLongTapCallback callback) {
    m_groups.fightGroup->RegisterFightFighterCardSlotLongTapCallback(std::move(callback));
}

void TeamUIPanel::RegisterAutoOrganizationCallback(FightGroup::AutoOrganizationCallback callback) {
    m_groups.fightGroup->RegisterAutoOrganizationCallback(std::move(callback));
}

void TeamUIPanel::RegisterFavoriteFighterSlotCallback(FavoriteGroup::SlotCallback callback) {
    m_groups.favoriteGroup->RegisterFavoriteFighterSlotCallback(std::move(callback));
}

void TeamUIPanel::UpdateSelectTrainingFighter(TrainingGroup::EditData trainingEditData) {
    m_groups.trainingGroup->SetTeam(std::move(trainingEditData));
}

void TeamUIPanel::UpdateSelectFightFighter(FightGroup::EditData fightEditData) {
    m_groups.fightGroup->SetTeam(std::move(fightEditData));
}

// Reaches the fight group alone. The favourite group goes on looking cards up in the list it was
// given in Initialize.
void TeamUIPanel::UpdateSelectFightCardList(FightGroup::Cards cards) {
    m_groups.fightGroup->SetEditCardData(std::move(cards));
}

// Changes the slots on screen without sending them; UpdateFavoriteFighter has to follow for the
// server to learn of the choice. Both return the group's task for the caller to await.
Platform::Task<void> TeamUIPanel::UpdatafavoriteSlot(std::int32_t slotIndex, EditCardRecord before,
                                                     EditCardRecord after, std::int64_t beforeCardUID,
                                                     std::int64_t afterCardUID) {
    return m_groups.favoriteGroup->UpdatefavoriteSlot(slotIndex, std::move(before), std::move(after),
                                                      beforeCardUID, afterCardUID);
}

Platform::Task<bool> TeamUIPanel::UpdateFavoriteFighter() {
    return m_groups.favoriteGroup->UpdateFavoriteFighter();
}

// Like the other queries below, this asks the group anew at each call, so the answer follows the
// group's present state and nothing here can go stale.
std::int32_t TeamUIPanel::FightTopTeamNum() const {
    return m_groups.fightGroup->TopTeamNum();
}

std::int32_t TeamUIPanel::TraningTopTeamNum() const {
    return m_groups.trainingGroup->TopTeamNum();
}

std::vector<Common::Team::ResultFightSlotData> TeamUIPanel::GetChangedFighterTeam(
    std::int32_t fighterId) const {
    return m_groups.fightGroup->GetChangedFighterTeam(fighterId);
}

std::vector<Common::Team::ResultFightSlotData> TeamUIPanel::GetChangedFighterCardTeam(
    const Infrastructure::Data::Card::CardData& card) const {
    return m_groups.fightGroup->GetChangedFighterCardTeam(card);
}

std::vector<std::int32_t> TeamUIPanel::GetChangedTrainingFighterTeam(std::int32_t fighterId) const {
    return m_groups.trainingGroup->GetChangedFighterTeam(fighterId);
}

// Read from the slot widgets, not from the stored record: after UpdatafavoriteSlot and before the
// send, the uids already include the new choice. If the send fails, they return to the stored
// arrangement.
std::vector<std::int64_t> TeamUIPanel::FavoriteCardUIDs() const {
    return m_groups.favoriteGroup->CardUIDs();
}

}  // namespace VRDA::UI::Scene::Team::HEN001::UI
