/*
 * Declares a one-button dialog that announces a total-login reward with its own animation and two
 * sounds. The owner sets the parts, awaits Init and opens the dialog if that gave true; the open
 * and close hooks then run the sounds and keep the active flag.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/user/LoginBonusData.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/Routine.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Animation {
class Animator;
}
namespace Platform::Assets {
class AudioClip;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::LoginBonus::LOG001::UI {

// The total-login bonus, shown as a one-button dialog over the screen.
class TotalLoginBonusDialog final : public Common::Dialog::SingleButtonDialog {
public:
    static constexpr const char* START_ANIM_TRIGGER_NAME = "in";
    // In seconds, counted from the end of the opening.
    static constexpr float DELAY = 1.2f;
    static constexpr const char* TITLE = "通算ログインボーナス";
    static constexpr const char* BUTTON_TEXT = "ＯＫ";

    using CloseCallback = std::function<Platform::Task<void>()>;

    // The pointers are not owned, and a null one is skipped when its widget would be used.
    struct Parts {
        Platform::Animation::Animator* loginBonusAnimator = nullptr;
        Platform::UI::Text* itemName = nullptr;
        Platform::UI::Image* itemImage = nullptr;
    };
    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // The message: the login days in the accent colour, after a tab.
    static std::string Message(std::int32_t loginCount);
    // A name "Gem" with a quantity of 5 gives "Gem ×5".
    static std::string ItemName(const std::string& name, std::int32_t quantity);

    Platform::Engine::OwnedTask<bool> Init(
        std::shared_ptr<const Infrastructure::Data::User::LoginBonusData> record);
    // True from the start of opening until closing has finished, so it covers both transitions.
    bool IsActive() const noexcept { return m_isActive; }
    // Replaces any earlier callback. It is kept after use and runs again on each later close.
    void RegisterCloseCallback(CloseCallback callback) { m_dialogCloseEvent = std::move(callback); }

protected:
    void OnStartOpen() override;
    void OnFinishOpen() override;
    void OnStartClose() override;
    void OnFinishClose() override;

private:
    Platform::Engine::Routine PlayRewardSe();
    Platform::Engine::OwnedTask<void> RunCloseCallback();

    Parts m_parts;
    std::shared_ptr<Platform::Assets::AudioClip> m_loginBonusSe;
    std::shared_ptr<Platform::Assets::AudioClip> m_rewardSe;
    // Kept so that closing can stop a sound that is still waiting.
    Platform::Engine::RoutineHandle m_rewardRoutine;
    bool m_isActive = false;
    CloseCallback m_dialogCloseEvent;
};

}  // namespace VRDA::UI::Scene::LoginBonus::LOG001::UI
