/*
 * Puts a body picture and a face picture on two images and resizes each to its sprite. The
 * overloads taking ids get the picture's name from Character, await it from StageAssets and pass
 * the result to the overload taking a sprite. Both images have to be set through SetParts before
 * use; the glow is optional.
 */
#include "ui/scene/story/sto006/ui/CharacterStandImage.h"

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Glow.h"
#include "platform/ui/Image.h"
#include "ui/scene/story/sto006/ui/Character.h"
#include "ui/scene/story/sto006/ui/StageAssets.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

void CharacterStandImage::SetClothesSprite(std::shared_ptr<Platform::Assets::Sprite> sprite) {
    m_parts.clothesImage->SetSprite(std::move(sprite));
    m_parts.clothesImage->SetNativeSize();
}

void CharacterStandImage::SetFaceSprite(std::shared_ptr<Platform::Assets::Sprite> sprite) {
    m_parts.faceImage->SetSprite(std::move(sprite));
    m_parts.faceImage->SetNativeSize();
}

Platform::Task<void> CharacterStandImage::SetClothesSprite(std::int32_t characterId, std::int32_t clothesId) {
    // The component can be destroyed while the load is pending. The weak reference is made before
    // suspending and tested afterwards, before anything of the component is touched.
    Platform::Engine::WeakRef<CharacterStandImage> self(this);
    auto loading = StageAssets::LoadSprite(StageAssets::Kind::CharacterImage,
                                           Character::ClothesImageName(characterId, clothesId));
    auto sprite = co_await loading;
    if (sprite && self) {
        self->SetClothesSprite(std::move(sprite));
    }
}

Platform::Task<void> CharacterStandImage::SetFaceSprite(std::int32_t characterId, std::int32_t faceSet,
                                                        std::int32_t faceId) {
    Platform::Engine::WeakRef<CharacterStandImage> self(this);
    auto loading = StageAssets::LoadSprite(StageAssets::Kind::CharacterFace,
                                           Character::FaceImageName(characterId, faceSet, faceId));
    auto sprite = co_await loading;
    // A load that brings no sprite leaves the present face showing.
    if (sprite && self) {
        self->SetFaceSprite(std::move(sprite));
    }
}

void CharacterStandImage::SetGlowSize(float size) {
    if (m_parts.clothesGlow != nullptr) {
        m_parts.clothesGlow->SetSize(size);
    }
}

float CharacterStandImage::GlowSize() const {
    // Without a glow the size reads as 0, and SetGlowSize has no effect.
    return m_parts.clothesGlow != nullptr ? m_parts.clothesGlow->Size() : 0;
}

void CharacterStandImage::AdjustFace(float x, float y) {
    // Both must be zero to skip: (0, 12) still moves the face, to x 0. An all-zero face record
    // from DataPanel therefore keeps the position the face already has.
    if (x == 0 && y == 0) {
        return;
    }
    m_parts.faceImage->GetTransform().SetLocalPosition({x, y, 0});
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
