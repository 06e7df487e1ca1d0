#include "ui/scene/splash/LogoImage.h"

#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"

namespace VRDA::UI::Scene::Splash {

void LogoImage::LateUpdate() {
    if (m_player == nullptr || m_image == nullptr) {
        return;
    }
    const bool showing = m_player->IsPlaying() && m_player->Texture() != nullptr;
    m_image->SetEnabled(showing);
    if (!showing || m_player->Texture().get() == m_shown) {
        return;
    }
    // A new texture comes only when the clip's size changes; its pixels change every frame.
    m_shown = m_player->Texture().get();
    m_image->SetSprite(Platform::Assets::Sprite::Create(m_player->Texture()));
}

}  // namespace VRDA::UI::Scene::Splash
