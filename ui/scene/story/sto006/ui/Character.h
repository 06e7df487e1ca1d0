#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "platform/ui/Color.h"
#include "ui/scene/story/sto006/data/CharacterAdjustment.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"

namespace Platform::UI {
class CanvasGroup;
}

namespace VRDA::UI::Scene::Story::STO006::UI {

class CharacterStandImage;

// One character on the stage: placed by a position number (-100 the left edge, 100 the right) and
// a display scale (106 normal, 150 medium, 240 large), brought in and out by a fade or a slide,
// hopping or shaking on request. Its routines step by the fixed step once per displayed frame and
// jump to their end state when the token is cancelled.
class Character final : public Platform::Engine::Component {
public:
    using NovelConst = Data::StoryConstant::NovelConst;
    using DestroyCallback = std::function<Platform::Task<void>()>;
    using FinishCallback = std::function<void()>;
    enum class CharacterState : std::int32_t { Normal = 0, Hide = 1 };

    static constexpr float DISTANCE_FROM_CENTER_TO_SCREEN_EDGE = 960.0f;
    static constexpr float COMMAND_ON_DISTANCE_FROM_CENTER_TO_SCREEN_EDGE = 100.0f;
    static constexpr float BASE_SCALE_DEFAULT = 106.0f;
    static constexpr float BASE_SCALE_MEDIUM = 150.0f;
    static constexpr float BASE_SCALE_LARGE = 240.0f;
    static constexpr float GLOW_IMAGE_SIZE_MOB = 1.5f;
    static constexpr Platform::UI::Color SPEAK_COLOR{1, 1, 1, 1};
    static constexpr Platform::UI::Color NOT_SPEAK_COLOR{0.5f, 0.5f, 0.5f, 1};

    struct Parts {
        CharacterStandImage* standImage = nullptr;
        Platform::UI::CanvasGroup* alphaGroup = nullptr;
        Platform::Engine::GameObject* effectPosition = nullptr;
    };

    // Called by the template builder before the object awakens.
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    CharacterStandImage& StandImage() const { return *m_parts.standImage; }

    void Init(std::int32_t characterId);
    void AddDestroyCharacterCallback(DestroyCallback callback);
    void Active();
    void Inactive();
    // Runs the destroy callbacks one after another, then destroys the object; callers do not wait.
    void Destroy();
    void CharacterStateHide() noexcept { m_characterState = CharacterState::Hide; }
    bool IsStateHide() const noexcept { return m_characterState == CharacterState::Hide; }
    // The nominal scale becomes 2.4; the drawn size stays.
    void CharacterLarge();
    bool ExistsSameCharacterID(std::int32_t id) const noexcept { return m_characterId == id; }
    std::int32_t CharacterId() const noexcept { return m_characterId; }

    void SetPosition(Platform::Engine::Vector3 position);
    Platform::Engine::Vector3 Position() const;
    // Drawn size and nominal scale both become displayScale / 100.
    void SetScale(float displayScale);
    void SetId(std::int32_t clothesId, std::int32_t faceId) noexcept;
    void SetEffectPosition(float x, float y);
    void AdjustFace(float x, float y);
    // Keeps x and z and takes the height of that scale.
    void AdjustScalePosition(std::int32_t displayScale, const Data::CharacterSizePosition& size);
    Platform::Engine::Vector3 GetEffectOffsetPosition(Platform::Engine::Vector3 offset) const;
    void SetSpeakColor();
    void SetNotSpeakColor();
    float Alpha() const;

    std::int32_t FaceId() const noexcept { return m_faceId; }
    std::int32_t ClothesId() const noexcept { return m_clothesId; }
    bool IsLarge() const noexcept { return m_isLarge; }
    Platform::Engine::Vector3 Scale() const noexcept { return m_scale; }

    static float GetScreenPositionXFromCommandPositionX(std::int32_t position);
    static float GetScreenPositionYFromCommandScale(std::int32_t displayScale,
                                                    const Data::CharacterSizePosition& size);
    static Platform::Engine::Vector3 ConvertScreenPosition(std::int32_t position, std::int32_t displayScale,
                                                           const Data::CharacterSizePosition& size);
    // (0, d) vertically, (d, 0) horizontally, a random whole-degree direction for both; zero else.
    static Platform::Engine::Vector3 GetMoveVector(NovelConst::CharacterActionPattern pattern,
                                                   float distance);

    // The picture names: the normal and large bodies and faces, and a mob's one body.
    static std::string ClothesImageName(std::int32_t characterId, std::int32_t clothesId, bool large = false);
    static std::string FaceImageName(std::int32_t characterId, std::int32_t faceSet, std::int32_t faceId,
                                     bool large = false);
    static std::string MobImageName(std::int32_t characterId);
    // 1 for face type 1, else the clothes number.
    static std::int32_t FaceSet(std::int32_t faceType, std::int32_t clothesId);

    // The face set is 1 for face type 1 and the clothes number otherwise; a mob (type 0) shows its
    // one body with a glow, or nothing when it cannot be had, and never a face.
    Platform::Task<void> SetSprite(std::int32_t characterId, std::int32_t clothesId, std::int32_t faceId,
                                   std::int32_t faceType);
    Platform::Task<void> SetLargeClothesSprite(std::int32_t characterId, std::int32_t clothesId);
    Platform::Task<void> SetLargeFaceSprite(std::int32_t characterId, std::int32_t clothesId,
                                            std::int32_t faceId, std::int32_t faceType);

    void Entry(NovelConst::CharacterEntryExit entry, float time, Platform::Engine::Vector3 target,
               Platform::CancellationToken token, FinishCallback finish);
    void Exit(NovelConst::CharacterEntryExit exit, float time, Platform::CancellationToken token);
    void Action(NovelConst::CharacterActionPattern pattern, float distance, float time, std::int32_t count,
                Platform::CancellationToken token, FinishCallback finish);

private:
    void SetAlpha(float alpha);
    float SlideX(bool right) const;
    void SetTint(Platform::UI::Color color);
    Platform::Engine::OwnedTask<void> RunDestroy();
    Platform::Engine::OwnedTask<void> FadeIn(float time, Platform::CancellationToken token,
                                             FinishCallback finish);
    Platform::Engine::OwnedTask<void> FadeOut(float time, Platform::CancellationToken token);
    Platform::Engine::OwnedTask<void> Slide(Platform::Engine::Vector3 from, Platform::Engine::Vector3 to,
                                            float time, Platform::CancellationToken token, bool destroyAfter,
                                            FinishCallback finish);
    Platform::Engine::OwnedTask<void> RunAction(NovelConst::CharacterActionPattern pattern, float distance,
                                                float time, std::int32_t count,
                                                Platform::CancellationToken token, FinishCallback finish);

    Parts m_parts;
    std::int32_t m_faceId = 0;
    std::int32_t m_clothesId = 0;
    bool m_isLarge = false;
    Platform::Engine::Vector3 m_scale = Platform::Engine::Vector3::One();
    std::int32_t m_characterId = 0;
    CharacterState m_characterState = CharacterState::Normal;
    std::vector<DestroyCallback> m_onDestroyCharacterCallback;
    bool m_destroying = false;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
