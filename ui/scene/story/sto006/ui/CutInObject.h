#pragma once

#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Story::STO006::UI {

// One cut-in portrait at its place, sized to the full screen height, sliding to its fade target.
class CutInObject final : public Platform::Engine::Component {
public:
    using CutInPosition = Data::StoryConstant::NovelConst::CutInPosition;
    static constexpr float CUT_IN_HEIGHT_BASE = 1080;

    void SetCharacterImage(Platform::UI::Image* image) noexcept { m_characterImage = image; }
    Platform::UI::Image* CharacterImage() const noexcept { return m_characterImage; }

    // Hidden, at scale 1, belonging to the place.
    void Init(CutInPosition cutInPosition);
    void SetFadePosition(Platform::Engine::Vector3 fadePosition) noexcept { m_fadePosition = fadePosition; }
    Platform::Engine::Vector3 FadePosition() const noexcept { return m_fadePosition; }
    // The picture at its own proportions, 1080 high; a picture of no height keeps its own size.
    void SetCharacterSprite(std::shared_ptr<Platform::Assets::Sprite> sprite);
    void Destroy();
    // Slides from where it stands to the fade target; a cancelled token ends it there at once.
    Platform::Engine::OwnedTask<void> Fade(float fadeTime, Platform::CancellationToken token);
    CutInPosition GetCutInPosition() const noexcept { return m_cutInPosition; }

private:
    Platform::UI::Image* m_characterImage = nullptr;
    CutInPosition m_cutInPosition{};
    Platform::Engine::Vector3 m_fadePosition;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
