#pragma once

#include <cstdint>
#include <memory>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Glow;
class Image;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Story::STO006::UI {

// A character's body picture, with a glow the mob bodies wear, and the face picture over it.
class CharacterStandImage final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Image* clothesImage = nullptr;
        Platform::UI::Glow* clothesGlow = nullptr;
        Platform::UI::Image* faceImage = nullptr;
    };

    // Called by the template builder before the object awakens.
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }
    Platform::UI::Image& ClothesImage() const { return *m_parts.clothesImage; }
    Platform::UI::Image& FaceImage() const { return *m_parts.faceImage; }

    // Each picture takes its own size.
    void SetClothesSprite(std::shared_ptr<Platform::Assets::Sprite> sprite);
    void SetFaceSprite(std::shared_ptr<Platform::Assets::Sprite> sprite);
    // Load the normal-display picture of that name and set it when one came back.
    Platform::Task<void> SetClothesSprite(std::int32_t characterId, std::int32_t clothesId);
    Platform::Task<void> SetFaceSprite(std::int32_t characterId, std::int32_t faceSet, std::int32_t faceId);
    void SetGlowSize(float size);
    float GlowSize() const;
    // Moves the face to (x, y); exactly (0, 0) leaves it where it is.
    void AdjustFace(float x, float y);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
