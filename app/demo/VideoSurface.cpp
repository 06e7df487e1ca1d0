#include "app/demo/VideoSurface.h"

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"

namespace Vrda::App {

using Platform::Video::VideoPlayer;

void VideoSurface::Start() {
    if (auto* player = GetGameObject().GetComponent<VideoPlayer>(); player && player->Clip()) {
        player->loopPointReached = [this](VideoPlayer&) { m_ended = true; };
        player->Play();
    }
}

void VideoSurface::LateUpdate() {
    auto* player = GetGameObject().GetComponent<VideoPlayer>();
    auto* image = GetGameObject().GetComponent<Platform::UI::Image>();
    if (player && m_ended) {
        // Restarted here rather than in the player's own callback, which runs inside its update.
        m_ended = false;
        player->Stop();
        player->Play();
    }
    if (!player || !image || !player->Texture() || player->Texture().get() == m_shown) {
        return;
    }
    // A new texture comes only when the clip's size changes; its pixels change every frame.
    m_shown = player->Texture().get();
    image->SetSprite(Platform::Assets::Sprite::Create(player->Texture()));
}

}  // namespace Vrda::App
