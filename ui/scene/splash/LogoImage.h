#pragma once

#include "platform/engine/Component.h"

namespace Platform::Assets {
class Texture2D;
}
namespace Platform::UI {
class Image;
}
namespace Platform::Video {
class VideoPlayer;
}

namespace VRDA::UI::Scene::Splash {

// Shows the frames of a logo's video player in an image, and hides the image while the player has
// nothing to show (before its first frame and once it is stopped).
class LogoImage final : public Platform::Engine::Component {
public:
    LogoImage(Platform::Video::VideoPlayer* player, Platform::UI::Image* image) noexcept
        : m_player(player), m_image(image) {}

protected:
    void LateUpdate() override;

private:
    Platform::Video::VideoPlayer* m_player;
    Platform::UI::Image* m_image;
    const Platform::Assets::Texture2D* m_shown = nullptr;
};

}  // namespace VRDA::UI::Scene::Splash
