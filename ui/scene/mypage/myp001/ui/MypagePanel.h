/*
 * Declares the panel that joins the side buttons, badges, banners and fighter of the home screen.
 * The scene registers an action per side button, then calls Init with the data; a tap runs the
 * action stored at that time. The setters and the character calls can be used on their own later
 * to refresh one part without another Init.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/mypage/MypageInfoData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

class BannerController;
class CharacterController;

// The home screen's main panel: four side buttons (news, missions, presents, messenger) with
// badges on the last three, the banner strips and the favourite fighter. What a side button does
// is the handler the scene registered.
class MypagePanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using Action = std::function<Platform::Task<void>()>;

    // All pointers are borrowed and each may be null; the panel then skips that badge or
    // controller.
    struct Parts {
        Platform::Engine::GameObject* missionBadge = nullptr;
        Platform::Engine::GameObject* presentBadge = nullptr;
        Platform::Engine::GameObject* snsBadge = nullptr;
        // Written with UI:: because the panel has accessor functions of the same names, which hide
        // the class names inside this class.
        UI::BannerController* bannerController = nullptr;
        UI::CharacterController* characterController = nullptr;
    };

    explicit MypagePanel(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    UI::BannerController* BannerController() const noexcept { return m_parts.bannerController; }
    UI::CharacterController* CharacterController() const noexcept { return m_parts.characterController; }

    Platform::Engine::OwnedTask<void> Init(
        Infrastructure::Data::Shared<Infrastructure::Data::Mypage::MypageInfoData> data);

    // Registering again replaces the earlier action, and an empty action turns the button into one
    // that does nothing.
    void RegisterClickInfomationSideButtonCallback(Action action) { m_onClickInfomation = std::move(action); }
    void RegisterClickMissionSideButtonCallback(Action action) { m_onClickMission = std::move(action); }
    void RegisterClickPresentSideButtonCallback(Action action) { m_onClickPresent = std::move(action); }
    void RegisterClickSnsSideButtonCallback(Action action) { m_onClickSns = std::move(action); }

    void OnClickInfomationSideButton() { Run(m_onClickInfomation); }
    void OnClickMissionSideButton() { Run(m_onClickMission); }
    void OnClickPresentSideButton() { Run(m_onClickPresent); }
    void OnClickSnsSideButton() { Run(m_onClickSns); }

    // These only switch a badge on or off by whether the count is above zero; the count itself is
    // not kept.
    void SetMissionBadge(std::int32_t badgeCount);
    void SetPresentBadge(std::int32_t badgeCount);
    void SetSnsBadge(std::int32_t badgeCount);

    // Starts a random line for the card now shown, without changing the card.
    void StartTalkCharacter();
    // Replaces the whole card list, so name and picture are refreshed as well as the lines; the
    // displayed position is kept.
    void UpdateCharacterVoiceList(
        Infrastructure::Data::List<Infrastructure::Data::Mypage::FavoriteCardData> list);

private:
    // Run is the null check in front of Await and returns without waiting for the action to end.
    void Run(const Action& action);
    Platform::Engine::OwnedTask<void> Await(Action action);

    Parts m_parts;
    Action m_onClickInfomation;
    Action m_onClickMission;
    Action m_onClickPresent;
    Action m_onClickSns;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
