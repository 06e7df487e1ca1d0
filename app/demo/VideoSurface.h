#pragma once

#include "platform/engine/Component.h"

namespace Platform::Assets {
class Texture2D;
}

namespace Vrda::App {

// Shows the frames of the video player on its object in the image on the same object, and starts
// the clip again when it ends.
class VideoSurface : public Platform::Engine::Component {
protected:
    void Start() override;
    void LateUpdate() override;

private:
    const Platform::Assets::Texture2D* m_shown = nullptr;
    bool m_ended = false;
};

}  // namespace Vrda::App
