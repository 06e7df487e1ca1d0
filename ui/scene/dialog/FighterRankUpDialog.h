/*
 * Declares the fighter's rank-up dialog, a component that works on widgets supplied at
 * construction. The expected order is Init, Open, then OnClickButton, each a task the caller can
 * await. The close handler should be registered before the button is pressed, since Closing reads
 * it only at its end.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/training/ResultFighterData.h"
#include "platform/assets/AudioClip.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Animation {
class Animator;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Dialog {

// A fighter's rank-up on a result screen, with its win pose and voice. Unlike the player's, it
// hides before its close handler runs.
class FighterRankUpDialog final : public Platform::Engine::Component {
public:
    // Sent to both animators, so each controller needs triggers with these two names.
    static constexpr const char* START_ANIM_TRIGGER_NAME = "in";
    static constexpr const char* END_ANIM_TRIGGER_NAME = "out";
    static constexpr const char* SE_NAME = "se_05_rankup_fighter";

    using Status = Infrastructure::Data::Training::ResultFighterData::Status;
    using CloseCallback = std::function<Platform::Task<void>()>;

    // Pointers the dialog does not own. The two animators are required, and opening or closing
    // throws without them; the other parts may be null and are then skipped.
    struct Parts {
        Platform::Animation::Animator* animatorBg = nullptr;
        Platform::Animation::Animator* animatorFront = nullptr;
        Platform::UI::Text* beforeRank = nullptr;
        Platform::UI::Text* afterRank = nullptr;
        Platform::UI::Text* beforeHp = nullptr;
        Platform::UI::Text* afterHp = nullptr;
        Platform::UI::Text* beforeAttack = nullptr;
        Platform::UI::Text* afterAttack = nullptr;
        Platform::UI::Text* beforeSpeed = nullptr;
        Platform::UI::Text* afterSpeed = nullptr;
        Platform::UI::Image* fighterImage = nullptr;
        Platform::UI::Button* button = nullptr;
        Platform::Engine::GameObject* particleObject = nullptr;
    };

    explicit FighterRankUpDialog(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }
    // Null until Init has loaded the voice.
    const std::shared_ptr<Platform::Assets::AudioClip>& Voice() const noexcept { return m_voice; }

    // One handler at a time: registering again replaces it, and with none the dialog simply hides.
    void RegisterCloseCallback(CloseCallback callback) { m_dialogCloseEvent = std::move(callback); }
    Platform::Engine::OwnedTask<void> Init(Status before, Status after, std::string pictureId,
                                           std::string voiceId);
    // The task completes when the entrance has ended and the button is enabled, not when the
    // player dismisses the dialog.
    Platform::Task<void> Open() { return Opening(); }
    // The task also covers the close handler, so awaiting it waits for whatever that handler
    // awaits.
    Platform::Task<void> OnClickButton() { return Closing(); }

protected:
    void Awake() override;

private:
    Platform::Engine::OwnedTask<void> Opening();
    Platform::Engine::OwnedTask<void> Closing();
    void SetTriggers(const char* trigger);

    Parts m_parts;
    // Shared ownership keeps the clip alive from Init until Opening plays it.
    std::shared_ptr<Platform::Assets::AudioClip> m_voice;
    CloseCallback m_dialogCloseEvent;
};

}  // namespace VRDA::UI::Scene::Dialog
