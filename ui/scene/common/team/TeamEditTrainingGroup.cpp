/*
 * Builds the training team pages once, then redraws their slots from whatever edit data SetTeam
 * receives. Initialize fills the picture and widget maps that SetTeam looks things up in, so
 * SetTeam can draw only after the pages exist. A tap stores the slot's order and passes the team's
 * fighter ids to the registered callback; GetChangedFighterTeam later combines that order with the
 * team on the pager's current page. Update refreshes the label when the pager has moved.
 */
#include "ui/scene/common/team/TeamEditTrainingGroup.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/common/team/TeamEditRules.h"
#include "ui/scene/common/team/TrainingEditFighter.h"

namespace VRDA::UI::Scene::Common::Team {

namespace Data = Infrastructure::Data;

// The parameters are taken by value so that the coroutine still owns them after it suspends on the
// loads.
Platform::Engine::OwnedTask<void> TeamEditTrainingGroup::Initialize(EditData trainingEditData,
                                                                    Fighters fighters) {
    m_teamFighterDataList = std::move(fighters);
    std::vector<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>> loads;
    for (const auto& fighter : m_teamFighterDataList) {
        loads.push_back(
            Card::Assets().LoadCharacterTrainingShadowImage(fighter->TrainingEditImageResourceID()));
    }
    const auto images = co_await Platform::Tasks::WhenAll(std::move(loads));
    // Pictures are matched to fighters by index, so loads must stay in the order of
    // m_teamFighterDataList. If an id occurs twice, emplace keeps the first picture.
    for (std::size_t i = 0; i < m_teamFighterDataList.size(); ++i) {
        m_fighterSpriteDic.emplace(m_teamFighterDataList[i]->ID(), images[i]);
    }
    // An empty list stands in for missing edit data, so the same path runs and simply builds no
    // pages.
    const Data::List<Data::Team::TrainingTeamData> noTeams;
    const auto& teams = trainingEditData ? trainingEditData->TeamList() : noTeams;
    m_pager.Begin(static_cast<std::int32_t>(teams.size()));
    for (const auto& team : teams) {
        Platform::Engine::GameObject* page =
            Platform::Engine::Templates::Instantiate(m_parts.teamBaseTemplate);
        const auto slots = page->GetComponentsInChildren<TrainingEditFighter>(true);
        std::size_t j = 0;
        // Widgets are taken by position but filed under the slot's order: a team 2 with orders 1,
        // 2, 3 puts the page's first three widgets under (2, 1), (2, 2), (2, 3). Slots beyond the
        // last widget get no entry, and SetTeam skips them.
        for (const auto& slot : team->SlotList()) {
            if (j >= slots.size()) {
                Platform::Log::Error("a training team page holds fewer slots than its team");
                break;
            }
            m_trainingFighterUIDic.emplace(std::pair{team->TeamNumber(), slot->Order()}, slots[j++]);
        }
        m_pager.AddPage(page);
    }
    // This reads trainingEditData, so it must come before the move into SetTeam. UpdateScrollUI
    // comes last because TopTeamNum needs both the stored data and the pager's index.
    m_pager.Open(TrainingFirstPage(trainingEditData ? trainingEditData->LastEditTeamNumber() : 0, teams));
    SetTeam(std::move(trainingEditData));
    UpdateScrollUI();
}

void TeamEditTrainingGroup::SetTeam(EditData trainingEditData) {
    m_trainingEditData = std::move(trainingEditData);
    // Null data leaves the widgets as they were last drawn, while TopTeamNum then answers 0 and
    // ShownTeam null.
    if (!m_trainingEditData) {
        return;
    }
    for (const auto& team : m_trainingEditData->TeamList()) {
        for (const auto& slot : team->SlotList()) {
            TrainingEditFighter* widget = SlotWidget(team->TeamNumber(), slot->Order());
            if (widget == nullptr) {
                Platform::Log::Error("a training team slot has no page");
                continue;
            }
            // Number and order are captured by value, not the records, so a tap looks its team up
            // in the data current at that moment. Registering before the empty check gives empty
            // slots a handler too.
            widget->RegisterClickSlotCallback([this, number = team->TeamNumber(), order = slot->Order()] {
                return OnClickSlot(number, order);
            });
            if (slot->IsEmpty()) {
                widget->SetEnable(false);
                continue;
            }
            const Data::Team::TeamFighterData* fighter = nullptr;
            for (const auto& candidate : m_teamFighterDataList) {
                if (candidate->ID() == slot->FighterID()) {
                    fighter = candidate.get();
                    break;
                }
            }
            if (fighter == nullptr) {
                // A fighter the group was not given cannot be drawn: the slot shows empty rather than fail.
                Platform::Log::Error("a training team shows a fighter the group was not given: " +
                                     std::to_string(slot->FighterID()));
                widget->SetEnable(false);
                continue;
            }
            const auto image = m_fighterSpriteDic.find(fighter->ID());
            // A fighter without an entry in the picture map is still set, with a null picture.
            widget->SetFighter(*fighter, image != m_fighterSpriteDic.end() ? image->second : nullptr);
            widget->SetEnable(true);
        }
    }
}

Platform::Task<void> TeamEditTrainingGroup::OnClickSlot(std::int32_t teamNumber, std::int32_t order) {
    Card::PlayTapSound();
    // Stored before the callback runs, so the owner can already ask for the changed team from
    // inside it.
    m_slotNum = order;
    if (!m_onClickTrainingFighterSlotCallback || !m_trainingEditData) {
        co_return;
    }
    const Data::Team::TrainingTeamData* team = FindTeam(m_trainingEditData->TeamList(), teamNumber);
    if (team == nullptr) {
        co_return;
    }
    std::int32_t slotFighter = 0;
    std::vector<std::int32_t> ids;
    for (const auto& slot : team->SlotList()) {
        ids.push_back(slot->FighterID());
        if (slot->Order() == order) {
            slotFighter = slot->FighterID();
        }
    }
    // The local copy keeps the running callback alive if another one is registered while it is
    // awaited.
    SlotCallback callback = m_onClickTrainingFighterSlotCallback;
    co_await callback(slotFighter, std::move(ids));
}

// The pointer belongs to m_trainingEditData and must not be kept across a SetTeam.
const Data::Team::TrainingTeamData* TeamEditTrainingGroup::ShownTeam() const {
    return m_trainingEditData ? FindTeam(m_trainingEditData->TeamList(), TopTeamNum()) : nullptr;
}

std::vector<std::int32_t> TeamEditTrainingGroup::GetChangedFighterTeam(std::int32_t fighterId) const {
    // The stored order applies to the page shown now: after tapping order 2 on team 1 and swiping
    // to team 3, the answer changes order 2 of team 3.
    return ChangedTrainingFighterTeam(ShownTeam(), m_slotNum, fighterId);
}

bool TeamEditTrainingGroup::IsTeamEnable() const {
    return IsTrainingTeamEnable(ShownTeam());
}

std::int32_t TeamEditTrainingGroup::TopTeamNum() const {
    // The Team:: qualifier is needed because the member of the same name hides the free function.
    return m_trainingEditData ? Team::TopTeamNum(m_trainingEditData->TeamList(), m_pager.Index()) : 0;
}

void TeamEditTrainingGroup::UpdateScrollUI() {
    m_pager.Show(TopTeamNum());
}

void TeamEditTrainingGroup::Update() {
    // The data test comes first, so the pager is not asked before there is a team to label.
    if (m_trainingEditData && m_pager.Moved()) {
        UpdateScrollUI();
    }
}

TrainingEditFighter* TeamEditTrainingGroup::SlotWidget(std::int32_t teamNumber, std::int32_t order) const {
    const auto found = m_trainingFighterUIDic.find({teamNumber, order});
    return found != m_trainingFighterUIDic.end() ? found->second : nullptr;
}

}  // namespace VRDA::UI::Scene::Common::Team
