#pragma once

#include <cstddef>
#include <optional>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/user/LoginBonusData.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::LoginBonus::LOG001 {

namespace UI {
class LoginBonusBase;
class DailyLoginBonus;
class BirthdayLoginBonus;
class CampaignLoginBonus;
class EventLoginBonus;
class TotalLoginBonusDialog;
}  // namespace UI

// The login bonus screen: presents the bonuses granted at login one after another, each on the
// panel of its kind (the total-login bonus as a dialog over the screen), then goes home. It uses
// the list the screen that logged in left; after a forced re-login it logs in and fetches itself.
class SceneManager : public Scene::SceneBase {
public:
    // Entries in a row made by a forced re-login without a cached list, after which the screen
    // gives up and goes to the title instead of logging in once more.
    static constexpr int MAX_UNCACHED_ENTRIES = 3;

    struct Parts {
        UI::DailyLoginBonus* dailyLoginBonus = nullptr;
        UI::BirthdayLoginBonus* birthdayLoginBonusFighter = nullptr;
        UI::BirthdayLoginBonus* birthdayLoginBonusPlayer = nullptr;
        UI::CampaignLoginBonus* campaignLoginBonus = nullptr;
        UI::EventLoginBonus* eventLoginBonus = nullptr;
        UI::TotalLoginBonusDialog* totalLoginBonusDialog = nullptr;
    };

    SceneManager();
    ~SceneManager() override;

    // Called by the template builder before the scene awakens.
    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& SceneParts() const noexcept { return m_parts; }

    // The screen's tap target.
    void OnTap();

    // The panel now on screen, if any; whether the visit has a list at all.
    UI::LoginBonusBase* CurrentPanel() const noexcept { return m_loginBonus; }
    bool HasList() const noexcept { return m_loginBonusDataList.has_value(); }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<void> OnNext();
    UI::LoginBonusBase* GetNext();
    // Offers to load the screen again or to go to the title after a failure the policy left here.
    Platform::Engine::OwnedTask<void> OfferStalledDialog();

    Parts m_parts;
    std::optional<Infrastructure::Data::List<Infrastructure::Data::User::LoginBonusData>>
        m_loginBonusDataList;
    // The index of the record being presented; the list's size once past the end.
    std::optional<std::size_t> m_loginBonusData;
    UI::LoginBonusBase* m_loginBonus = nullptr;
    bool m_isDispTotalLoginBonus = false;
};

}  // namespace VRDA::UI::Scene::LoginBonus::LOG001
