#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "infrastructure/data/fighter/RelationshipInfoData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Animation {
class Animator;
class ParticleSystem;
}  // namespace Platform::Animation
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

class FighterImageChange;
class FighterInteractSerihuControl;

// The reaction of the interaction screen to the greeting, a tap or a present, one at a time and
// shared by both layouts: it asks the server for the intimacy gained, picks a voice, changes the
// fighter's face, shows a heart with the gain above 0, plays the voice and types its line. A tap or
// present while one runs only cancels it.
class FighterIntimacyUp final : public Platform::Engine::Component {
public:
    static constexpr int INTIMACY_HEART_DRAWTIME = 4000;
    static constexpr const char* HEART_SE = "se_07_favoritepoint";
    static constexpr const char* HEART_STATE = "HeartUp";
    static constexpr const char* HEART_TEXT_PREFIX = "<size=28>＋</size>";

    // One layout's parts.
    struct IntimacyUpData {
        FighterImageChange* fighterImageChange = nullptr;
        FighterInteractSerihuControl* serifControl = nullptr;
        // Has an animator and a child named "heart".
        Platform::Engine::GameObject* intimacyHeart = nullptr;
        Platform::UI::Text* intimacyText = nullptr;
        Platform::Animation::ParticleSystem* particleSystem = nullptr;
        bool isPortrait = false;

        void InIt() const;
        Platform::Task<bool> LoadDefaultImage(std::int32_t fighterId, std::string defaultPoseId,
                                              std::string defaultFaceId, bool isPortrait) const;
        Platform::Task<void> ChangeFace(std::string resourceId) const;
        void ReSetPose() const;
        Platform::Task<void> SerifEffect(std::string text, Platform::CancellationToken token) const;
        void SetIntimacyText(std::string text) const;
        void SetIntimacyActive(bool isActive) const;
    };

    struct Parts {
        IntimacyUpData landscape{};
        IntimacyUpData portrait{};
    };

    explicit FighterIntimacyUp(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Engine::OwnedTask<void> Initialize(std::int32_t fighterId, std::string defaultPoseLandscapeId,
                                                 std::string defaultFaceLandscapeId,
                                                 std::string defaultPosePortraitId,
                                                 std::string defaultFacePortraitId);
    // True when a reaction was started.
    Platform::Engine::OwnedTask<bool> IntimacyUp(
        std::int32_t fighterId, bool isPresent, std::int32_t itemId,
        std::shared_ptr<const Infrastructure::Data::Fighter::RelationshipInfoData> relationshipInfoData,
        bool isPortrait, bool isInit);
    bool IsIntimacyUpEff() const;
    // From a reaction's start to the end of its voice, for whoever waits for it to be over (tests):
    // the server's answer, the face and the voice load in turn, and the voice after the line has
    // begun, so IsIntimacyUpEff() can be false between them.
    bool IsReacting() const;
    void Cancel();
    bool IsHeart() const noexcept { return m_isHeart; }
    bool IsSerif() const noexcept { return m_isSerif; }

    Platform::Engine::OwnedTask<void> HeartEffect(std::int64_t intimacy, Platform::CancellationToken token,
                                                  bool isPortrait);
    Platform::Engine::OwnedTask<void> VoicePlay(std::string id, Platform::CancellationToken token,
                                                bool isPortrait);
    Platform::Engine::OwnedTask<void> SerifEffect(std::string text, Platform::CancellationToken token,
                                                  bool isPortrait);

private:
    const IntimacyUpData& Layout(bool isPortrait) const noexcept {
        return isPortrait ? m_parts.portrait : m_parts.landscape;
    }

    Parts m_parts;
    std::optional<Platform::CancellationTokenSource> m_tokenSource;
    Platform::Task<void> m_voice;
    bool m_isStarting = false;
    bool m_isHeart = false;
    bool m_isSerif = false;
    std::size_t m_limitVoiceListIndex = 0;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
