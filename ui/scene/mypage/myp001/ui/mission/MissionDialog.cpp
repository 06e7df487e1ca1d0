/*
 * Keeps the full mission list and a filtered copy for the open tab, and feeds the copy to a pool
 * of recycled rows. Init builds the rows and finishes once the first ones are filled; later tab
 * changes and list updates go through SetTab, which rebuilds the copy and hands it to the scroll.
 * Row callbacks look missions up by index in the filtered copy, so it must be current before the
 * scroll is told. Badges, optional tabs and the receive-all button are derived from the full list.
 */
#include "ui/scene/mypage/myp001/ui/mission/MissionDialog.h"

#include <algorithm>
#include <utility>

#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/scene/mypage/myp001/ui/TabState.h"
#include "ui/scene/mypage/myp001/ui/mission/Mission.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::Mission {

namespace {

using Data = Infrastructure::Data::Mission::MissionData;
using VRDA::UI::Component::Scroll::MakeRecyclableDataList;

// Null entries never match, so the tests can use the mission without checking it.
bool Any(const MissionDialog::MissionList& list, const std::function<bool(const Data&)>& test) {
    return std::any_of(list.begin(), list.end(),
                       [&test](const auto& mission) { return mission && test(*mission); });
}

bool ClearedOn(const MissionDialog::MissionList& list, Data::Tab tab) {
    return Any(list, [tab](const Data& m) {
        return m.TabType() == tab && m.State() == Data::MissionState::Cleared;
    });
}

void Show(Platform::Engine::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

}  // namespace

// Reads m_missionList, so it has to run after that list is replaced. Only the beginner and event
// tabs are hidden when they have no missions. The receive-all button looks at every tab, not just
// the open one.
void MissionDialog::ApplyCounts() {
    Show(m_parts.mainTabBadge, ClearedOn(m_missionList, Data::Tab::Main));
    Show(m_parts.dailyTabBadge, ClearedOn(m_missionList, Data::Tab::Daily));
    Show(m_parts.beggigerTabBadge, ClearedOn(m_missionList, Data::Tab::Beginner));
    Show(m_parts.eventTabBadge, ClearedOn(m_missionList, Data::Tab::Event));
    Show(m_parts.beggigerTab,
         Any(m_missionList, [](const Data& m) { return m.TabType() == Data::Tab::Beginner; }));
    Show(m_parts.eventTab, Any(m_missionList, [](const Data& m) { return m.TabType() == Data::Tab::Event; }));
    if (m_parts.recieveButton != nullptr)
        m_parts.recieveButton->SetInteractable(
            Any(m_missionList, [](const Data& m) { return m.State() == Data::MissionState::Cleared; }));
}

Platform::Engine::OwnedTask<void> MissionDialog::Init(MissionList dataList) {
    SetTitle(TITLE);
    SetLeftButtonText(CLOSE_BUTTON_TEXT);
    SetRightButtonText(RECIEVE_ALL_BUTTON_TEXT);
    m_missionList = std::move(dataList);
    ApplyCounts();
    m_tab = Data::Tab::Main;
    if (m_parts.toggleButtonGroup != nullptr) {
        SwitchTabOn(*m_parts.toggleButtonGroup, 0);
        m_parts.toggleButtonGroup->RegisterClickEvent(
            [this](VRDA::UI::Component::Button::ToggleButton& toggle) -> Platform::Task<void> {
                // Tab values run one above the toggle indices, so index 0 is Main;
                // ShowTabOfClearedMission subtracts the 1 again.
                SetTab(static_cast<Data::Tab>(toggle.Index() + 1));
                if (Project::SceneRoot::I() != nullptr && Project::SceneRoot::I()->Sound() != nullptr)
                    Project::SceneRoot::I()->Sound()->PlaySe(Project::SoundManager::SE::TapChange);
                return Platform::Tasks::CompletedTask();
            });
    }
    m_tabMissionList.clear();
    for (const auto& mission : m_missionList)
        if (mission && mission->TabType() == Data::Tab::Main)
            m_tabMissionList.push_back(mission);
    // Reset before the scroll is initialized, so that fills it sets off are counted from zero.
    m_filled = 0;
    m_rows.clear();
    if (m_parts.scroll == nullptr)
        co_return;
    std::vector<Platform::Engine::RectTransform*> objects;
    Platform::Engine::GameObject* parent =
        m_parts.rowParent != nullptr ? m_parts.rowParent : &GetGameObject();
    for (std::int32_t i = 0; i < m_parts.scroll->InstantiateCount(); ++i) {
        Platform::Engine::GameObject* row = Platform::Engine::Templates::Instantiate(m_parts.mission, parent);
        if (row == nullptr)
            continue;
        // A template that already carries the component keeps it; another is added only when it is
        // missing.
        auto* outside = row->GetComponent<VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>();
        if (outside == nullptr)
            outside = &row->AddComponent<VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>();
        outside->RegisterUpDataCallBack(
            [this](std::int32_t index, Platform::Engine::GameObject& item) { Fill(index, item); });
        m_rows.push_back(row);
        objects.push_back(row->GetRectTransform());
    }
    // Three missions and eight rows wait for three fills, twenty missions wait for eight, and an
    // empty tab waits for none.
    const auto wanted = static_cast<std::int32_t>(std::min(m_tabMissionList.size(), m_rows.size()));
    m_parts.scroll->Initialize(MakeRecyclableDataList(m_tabMissionList), objects);
    // The test is "at least", because m_filled counts fills, not distinct rows, and can pass the
    // wanted number.
    Platform::Engine::FrameWait filled =
        Platform::Engine::WaitUntil([this, wanted] { return m_filled >= wanted; });
    co_await filled;
}

// An index outside the open tab's list leaves the row untouched.
void MissionDialog::Fill(std::int32_t index, Platform::Engine::GameObject& row) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_tabMissionList.size())
        return;
    FillRow(m_tabMissionList[static_cast<std::size_t>(index)], &row);
}

// The shared pointer keeps the mission alive while its icon loads, even if UpdateMissionList drops
// the list it came from.
Platform::Engine::OwnedTask<void> MissionDialog::FillRow(std::shared_ptr<const MissionData> mission,
                                                         Platform::Engine::GameObject* row) {
    auto* component = row->GetComponent<Mission>();
    if (component == nullptr || mission == nullptr)
        co_return;
    Platform::Engine::OwnedTask<bool> init = component->Init(mission);
    // A row rebound meanwhile takes its handler from its newer fill.
    if (!co_await init)
        co_return;
    const std::int32_t id = mission->ID();
    // The handler keeps just the id and looks up the dialog's callback when tapped, so that
    // callback may be registered or changed after the rows are filled.
    component->RegisterClickButtonCallback([this, id]() -> Platform::Task<void> {
        if (!m_onRewardRecieveCallback)
            return Platform::Tasks::CompletedTask();
        return m_onRewardRecieveCallback(id);
    });
    // A fill without an icon counts too, since Mission::Init answers true for it, so a missing
    // image does not hold up the dialog's Init.
    ++m_filled;
}

void MissionDialog::SetTab(MissionData::Tab tab) {
    m_tab = tab;
    m_tabMissionList.clear();
    for (const auto& mission : m_missionList)
        if (mission && mission->TabType() == tab)
            m_tabMissionList.push_back(mission);
    // With no rows made yet, only the tab and its list change.
    if (m_parts.scroll != nullptr && !m_rows.empty())
        m_parts.scroll->SetDataList(MakeRecyclableDataList(m_tabMissionList));
}

void MissionDialog::ShowTabOfClearedMission() {
    for (const Data::Tab tab : {Data::Tab::Main, Data::Tab::Daily, Data::Tab::Beginner, Data::Tab::Event}) {
        if (!ClearedOn(m_missionList, tab))
            continue;
        // If the first tab with a cleared mission is already open, the list is not rebuilt. If
        // Event is open and Daily also has one, Daily wins, as it comes earlier.
        if (tab != m_tab) {
            if (m_parts.toggleButtonGroup != nullptr)
                SwitchTabOn(*m_parts.toggleButtonGroup, static_cast<std::int32_t>(tab) - 1);
            SetTab(tab);
        }
        return;
    }
}

void MissionDialog::UpdateMissionList(MissionList dataList) {
    m_missionList = std::move(dataList);
    ApplyCounts();
    // The open tab is kept, but its filtered copy still points at the old records and must be
    // rebuilt.
    SetTab(m_tab);
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::Mission
