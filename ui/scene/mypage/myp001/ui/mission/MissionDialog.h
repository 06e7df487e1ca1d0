#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/mission/MissionData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
}
namespace VRDA::UI::Component::Button {
class ToggleButtonGroup;
}
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}

namespace VRDA::UI::Scene::Mypage::MYP001::UI::Mission {

// The missions on four tabs (main, daily, beginner, event), a row each, with a receive-all
// button. The dialog only reports which mission's reward was asked for; the home screen receives
// it and hands the new list back.
class MissionDialog final : public Common::Dialog::DoubleButtonDialog {
public:
    using MissionData = Infrastructure::Data::Mission::MissionData;
    using MissionList = Infrastructure::Data::List<MissionData>;
    using RecieveAction = std::function<Platform::Task<void>(std::int32_t missionId)>;

    static constexpr const char* TITLE = "ミッション";
    static constexpr const char* CLOSE_BUTTON_TEXT = "閉じる";
    static constexpr const char* RECIEVE_ALL_BUTTON_TEXT = "一括受け取り";

    struct Parts {
        Platform::Engine::GameObject* mainTabBadge = nullptr;
        Platform::Engine::GameObject* dailyTabBadge = nullptr;
        Platform::Engine::GameObject* beggigerTabBadge = nullptr;
        Platform::Engine::GameObject* eventTabBadge = nullptr;
        VRDA::UI::Component::Scroll::ItemRecyclingScroll* scroll = nullptr;
        // The registered template of one row; its pooled copies are parented to rowParent.
        std::string mission{};
        Platform::Engine::GameObject* rowParent = nullptr;
        VRDA::UI::Component::Button::ToggleButtonGroup* toggleButtonGroup = nullptr;
        Platform::Engine::GameObject* beggigerTab = nullptr;
        Platform::Engine::GameObject* eventTab = nullptr;
        Platform::UI::Button* recieveButton = nullptr;
    };

    void SetMissionParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& MissionParts() const noexcept { return m_parts; }

    Platform::Engine::OwnedTask<void> Init(MissionList dataList);
    void UpdateMissionList(MissionList dataList);
    void SetTab(MissionData::Tab tab);
    // The first tab, in the tabs' order, that holds a mission waiting to be received, switched on and
    // shown; the tab stays as it is when none waits.
    void ShowTabOfClearedMission();
    void RegisterRewardRecieveCallback(RecieveAction action) {
        m_onRewardRecieveCallback = std::move(action);
    }

    MissionData::Tab Tab() const noexcept { return m_tab; }
    const MissionList& TabMissionList() const noexcept { return m_tabMissionList; }

private:
    void ApplyCounts();
    void Fill(std::int32_t index, Platform::Engine::GameObject& row);
    Platform::Engine::OwnedTask<void> FillRow(std::shared_ptr<const MissionData> mission,
                                              Platform::Engine::GameObject* row);

    Parts m_parts;
    MissionList m_missionList;
    MissionList m_tabMissionList;
    MissionData::Tab m_tab = MissionData::Tab::Main;
    RecieveAction m_onRewardRecieveCallback;
    std::vector<Platform::Engine::GameObject*> m_rows;
    std::int32_t m_filled = 0;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::Mission
