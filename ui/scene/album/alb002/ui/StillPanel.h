#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Album::ALB002::UI {

// One still: a tile of the album's grid, or, made full screen, the still over the whole screen
// that goes on a tap.
class StillPanel final : public Platform::Engine::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Assets::Sprite>;
    using StillCallback = std::function<Platform::Task<void>(std::int32_t, std::string)>;

    // The reference screen the full-screen view covers.
    static constexpr float FULL_SCREEN_WIDTH = 1920;
    static constexpr float FULL_SCREEN_HEIGHT = 1080;

    struct Parts {
        Platform::UI::Image* panelImage = nullptr;
        Platform::Engine::GameObject* panelTextObject = nullptr;
        Platform::UI::Text* panelText = nullptr;
        Platform::Engine::GameObject* newObject = nullptr;
    };

    explicit StillPanel(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // A missing picture keeps the one shown; an empty title hides the title plate.
    void SetPanelData(std::int32_t id, SpritePtr sprite, const std::string& title, bool isNew,
                      std::string fullScreenResourcesId);
    // Empty for a still the player does not own: its tap then only hides the new mark.
    void RegisterClickStillCallback(StillCallback callback) { m_onClickStillCallback = std::move(callback); }
    void SetFullScreen(SpritePtr sprite);

    // The tile's tap; on the full-screen view, the tap that closes it.
    Platform::Engine::OwnedTask<void> OnClick();

    std::int32_t StillId() const noexcept { return m_stillId; }
    bool IsFullScreen() const noexcept { return m_isFullScreen; }

private:
    Parts m_parts;
    std::int32_t m_stillId = 0;
    std::string m_fullScreenResourcesId;
    StillCallback m_onClickStillCallback;
    bool m_isFullScreen = false;
};

}  // namespace VRDA::UI::Scene::Album::ALB002::UI
