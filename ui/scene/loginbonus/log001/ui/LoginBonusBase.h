#pragma once

#include <memory>
#include <string>

#include "infrastructure/data/user/LoginBonusData.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/Routine.h"

namespace Platform::Animation {
class Animator;
}
namespace Platform::Assets {
class AudioClip;
class Sprite;
}  // namespace Platform::Assets
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::LoginBonus::LOG001::UI {

// One login bonus panel: filled from its record, it plays in with its kind's sound, plays the
// item-get sound after the kind's delay, then idles (particles, and the fighter's voice for the
// kinds that have one) until the screen plays it out.
class LoginBonusBase : public Platform::Engine::Component {
public:
    static constexpr const char* START_ANIM_TRIGGER_NAME = "in";
    static constexpr const char* END_ANIM_TRIGGER_NAME = "out";

    struct BaseParts {
        Platform::Animation::Animator* animator = nullptr;
        Platform::Engine::GameObject* particleObject = nullptr;
    };

    // Called by the template builder before the panel awakens.
    void SetBaseParts(const BaseParts& parts) { m_base = parts; }
    const BaseParts& GetBaseParts() const noexcept { return m_base; }

    // Whether the panel is ready to play in: false when a sound, voice or picture is missing, or
    // when the record is not of the panel's kind.
    Platform::Engine::OwnedTask<bool> Init(
        std::shared_ptr<const Infrastructure::Data::User::LoginBonusData> record);
    void StartAnimation();
    // Ends when the panel has played out, or at once when it had not reached its idle state yet
    // (it is then hidden).
    Platform::Engine::OwnedTask<void> EndAnimation();

    bool IsRewardRoutineRunning() const noexcept { return m_rewardRoutine.IsRunning(); }

    virtual Infrastructure::Data::User::LoginBonusData::Kind PanelKind() const noexcept = 0;

protected:
    virtual Platform::Engine::OwnedTask<bool> Initialize(
        std::shared_ptr<const Infrastructure::Data::User::LoginBonusData> record) = 0;
    virtual void StartIdle() = 0;
    virtual std::string GetIdleAnimationName() const = 0;
    virtual std::string GetSeId() const = 0;
    virtual float GetDelay() const = 0;

    // Activates the particles and, when there is one, plays the voice on the shared voice source.
    void StartIdleWithVoice(const std::shared_ptr<Platform::Assets::AudioClip>& voice);
    void StartParticles();
    // Loads the voice when the id is set; false when it is set and could not be had.
    Platform::Engine::OwnedTask<bool> LoadVoiceInto(std::string id,
                                                    std::shared_ptr<Platform::Assets::AudioClip>* voice);
    // Puts the picture in place; false when the image is then empty.
    static bool Place(Platform::UI::Image* image, std::shared_ptr<Platform::Assets::Sprite> sprite);

private:
    Platform::Engine::Routine PlayRewardSe();

    BaseParts m_base;
    std::shared_ptr<Platform::Assets::AudioClip> m_loginBonusSe;
    std::shared_ptr<Platform::Assets::AudioClip> m_rewardSe;
    Platform::Engine::RoutineHandle m_rewardRoutine;
};

}  // namespace VRDA::UI::Scene::LoginBonus::LOG001::UI
