#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/user/LoginBonusData.h"
#include "platform/core/DateTime.h"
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
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Project {
class AssetLoader;
}

namespace VRDA::UI::Scene::LoginBonus::LOG001::UI {

// The texts the panels write, apart so that they read the same wherever they are shown.
struct LoginBonusTexts {
    LoginBonusTexts() = delete;
    // "×" and the count with thousands separators.
    static std::string Quantity(std::int32_t quantity);
    // "3/14": month and day without leading zeros.
    static std::string BirthdayDate(std::int32_t month, std::int32_t day);
    // The start and end dates in the short date form, "yyyy/MM/dd～yyyy/MM/dd".
    static std::string EventPeriodTitle(Platform::DateTime start, Platform::DateTime end);
    // "期間：M/d(曜)～M/d(曜)まで".
    static std::string EventPeriodMain(Platform::DateTime start, Platform::DateTime end);
};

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
    // What every panel shows of its record: the presenter's picture, the line (in a balloon that
    // goes with it, where the panel has one) and the reward's icon and count.
    struct RewardParts {
        Platform::UI::Image* characterImage = nullptr;
        Platform::UI::Text* message = nullptr;
        Platform::Engine::GameObject* ballon = nullptr;
        Platform::UI::Image* itemImage = nullptr;
        Platform::UI::Text* itemQuantity = nullptr;
    };

    // Called by the template builder before the panel awakens.
    void SetBaseParts(const BaseParts& parts) { m_base = parts; }
    const BaseParts& GetBaseParts() const noexcept { return m_base; }
    void SetRewardParts(const RewardParts& parts) { m_reward = parts; }
    const RewardParts& GetRewardParts() const noexcept { return m_reward; }
    // The presenter's voice of the record last filled; none for a record without one.
    const std::shared_ptr<Platform::Assets::AudioClip>& Voice() const noexcept { return m_voice; }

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
    using SpriteLoad =
        Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> (Project::AssetLoader::*)(std::string);
    // One picture of a record: the load that has it and the images it goes into.
    struct Picture {
        SpriteLoad load = nullptr;
        std::string id;
        std::vector<Platform::UI::Image*> images;
    };
    // The fill every panel shares, from its record.
    struct RewardFill {
        std::shared_ptr<const Infrastructure::Data::User::LoginBonusData> record;
        std::string message;
        // Empty for a record without a voice.
        std::string voiceId;
        // Into the character image: the presenter, or the panel's illustration.
        Picture character;
        // The panel's own pictures beside the character and the reward's icon.
        std::vector<Picture> extras;
    };

    virtual Platform::Engine::OwnedTask<bool> Initialize(
        std::shared_ptr<const Infrastructure::Data::User::LoginBonusData> record) = 0;
    // The particles, and the voice when the record had one.
    virtual void StartIdle();
    virtual std::string GetIdleAnimationName() const = 0;
    virtual std::string GetSeId() const = 0;
    virtual float GetDelay() const = 0;

    // The voice when one is named, then every picture at once, then the line and the count; false
    // when the voice or a picture could not be had.
    Platform::Engine::OwnedTask<bool> FillReward(RewardFill fill);
    void StartParticles();

private:
    Platform::Engine::Routine PlayRewardSe();
    Platform::Engine::OwnedTask<bool> LoadVoice(std::string id);

    BaseParts m_base;
    RewardParts m_reward;
    std::shared_ptr<Platform::Assets::AudioClip> m_voice;
    std::shared_ptr<Platform::Assets::AudioClip> m_loginBonusSe;
    std::shared_ptr<Platform::Assets::AudioClip> m_rewardSe;
    Platform::Engine::RoutineHandle m_rewardRoutine;
};

}  // namespace VRDA::UI::Scene::LoginBonus::LOG001::UI
