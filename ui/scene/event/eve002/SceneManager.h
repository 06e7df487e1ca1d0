#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/event/TrespassingFightData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common::Dialog {
class DoubleButtonDialog;
class RivalDetailDialog;
}  // namespace VRDA::UI::Scene::Common::Dialog

namespace VRDA::UI::Scene::Battle::BAT001::UI {
class FightOrganizationConFirmationUIPanel;
class FightOrganizationUIPanel;
}  // namespace VRDA::UI::Scene::Battle::BAT001::UI

namespace VRDA::UI::Scene::Event::EVE002 {

// The intruder fight entry: the intruder beside the chosen fight team, the team choice, and the start,
// hold or cancel of the intruder fight. Everything but the start leaves by the return rule: back to the
// screen that led here, or to the suspended training run.
class SceneManager : public Scene::SceneBase {
public:
    static constexpr int PANEL_PAUSE_MILLISECONDS = 1000;
    // The team choice answers this when no team is selected: the default fight team is asked for.
    static constexpr std::int32_t NO_TEAM = -1;

    struct Parts {
        Battle::BAT001::UI::FightOrganizationUIPanel* fightOrganizationUIPanel = nullptr;
        Battle::BAT001::UI::FightOrganizationConFirmationUIPanel* fightOrganizationConFirmationUIPanel =
            nullptr;
        Common::Dialog::RivalDetailDialog* rivalDetailDialog = nullptr;
        Common::Dialog::DoubleButtonDialog* entrustDialog = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }
    std::int32_t EventId() const noexcept { return m_eventId; }
    bool IsSuspend() const noexcept { return m_isSuspend; }
    const Infrastructure::Data::Shared<Infrastructure::Data::Event::TrespassingFightData>& TrespassingFight()
        const noexcept {
        return m_trespassingFight;
    }

    Platform::Engine::OwnedTask<void> OnClickButtonFightOrganization(std::int32_t buttonType);
    Platform::Engine::OwnedTask<void> NextScene();
    Platform::Engine::OwnedTask<bool> ChangeFightOrganization(std::int32_t teamNum);

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    Platform::Engine::OwnedTask<void> SetEnemtFighterInfo();
    Platform::Engine::OwnedTask<void> CallInterfaceFightStart();
    Platform::Engine::OwnedTask<void> CallInterfaceHoldOrCancel(bool hold);
    Platform::Engine::OwnedTask<void> ChangeFightOrganizationToFightOrganizationConFirmation();
    Platform::Engine::OwnedTask<void> ChangeFightOrganizationConFirmationToFightOrganization();
    Platform::Engine::OwnedTask<void> LeaveWithoutEvent();

    Parts m_parts;
    Infrastructure::Data::Shared<Infrastructure::Data::Event::TrespassingFightData> m_trespassingFight;
    std::int32_t m_trainingID = 0;
    bool m_isSuspend = false;
    std::int32_t m_eventId = 0;
    // A start, hold or cancel in progress: a second tap meanwhile sends nothing.
    bool m_isSending = false;
};

}  // namespace VRDA::UI::Scene::Event::EVE002
