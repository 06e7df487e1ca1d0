#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fight/FightInfoData.h"
#include "infrastructure/data/fight/ListInfoData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common::Dialog {
class DoubleButtonDialog;
class RivalDetailDialog;
}  // namespace VRDA::UI::Scene::Common::Dialog

namespace VRDA::UI::Scene::Battle::BAT001 {

namespace UI {
class FightListUIPanel;
class FightOrganizationConFirmationUIPanel;
class FightOrganizationUIPanel;
}  // namespace UI

// The fight list: the day's fights, then the team chosen for one beside its rivals, the team confirmation,
// and the start that hands the fight to the playback screen. One panel shows at a time.
class SceneManager : public Scene::SceneBase {
public:
    // Between hiding one panel and showing the next.
    static constexpr int PANEL_PAUSE_MILLISECONDS = 1000;
    // No team chosen yet: the server's default fight team is asked for.
    static constexpr std::int32_t NO_TEAM = -1;

    struct Parts {
        UI::FightListUIPanel* fightListUIPanel = nullptr;
        UI::FightOrganizationUIPanel* fightOrganizationUIPanel = nullptr;
        UI::FightOrganizationConFirmationUIPanel* fightOrganizationConFirmationUIPanel = nullptr;
        Common::Dialog::RivalDetailDialog* rivalDetailDialog = nullptr;
        Common::Dialog::DoubleButtonDialog* entrustDialog = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }
    std::int32_t TeamNo() const noexcept { return m_teamNo; }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    Platform::Task<bool> GetData();
    Platform::Task<bool> GetFightListData();
    Platform::Task<bool> GetTeamData();
    Platform::Task<bool> ChangeFightOrganization(std::int32_t fightId, std::int32_t teamNo);
    Platform::Task<void> OnClickButtonFightOrganization(std::int32_t buttonType);
    Platform::Task<void> CheckFight();
    Platform::Task<bool> CheckFP();
    Platform::Task<bool> CheckFightData();
    Platform::Task<void> OpenRivalDetailsFromList(std::int32_t fightId);
    Platform::Task<void> ChangeFightListToFightOrganization();
    Platform::Task<void> ChangeFightOrganizationToFightOrganizationConFirmation();
    Platform::Task<void> ChangeFightOrganizationConFirmationToFightOrganization();
    Platform::Task<void> ChangeFightOrganizationToFightList();
    Platform::Task<void> SetFightListNavigation();
    const Infrastructure::Data::Fight::FightInfoData* FightOf(std::int32_t fightId) const;

    Parts m_parts;
    Infrastructure::Data::Shared<Infrastructure::Data::Fight::ListInfoData> m_listInfoData;
    Infrastructure::Data::Shared<Infrastructure::Data::Fight::FightInfoData> m_fightInfoData;
    std::int32_t m_fightId = 0;
    std::int32_t m_teamNo = NO_TEAM;
    // A start in progress: a second tap meanwhile sends nothing.
    bool m_isStarting = false;
};

}  // namespace VRDA::UI::Scene::Battle::BAT001
