#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/async/CancellationToken.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::UI {
class Image;
class ScrollRect;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {

// A fighter's entry of the conversation: a text bubble or a stamp beside the fighter's face icon,
// after a typing indicator when asked.
class SnsContactCharacterPanel : public Platform::Engine::Component {
public:
    static constexpr std::int32_t SEND_CONTACT_TIME = 250;
    static constexpr float BASE_MESSAGE_HEGHT = 104;
    static constexpr float LINE_FEED_HEIGHT = 35;

    struct Parts {
        Platform::UI::Image* characterIcon = nullptr;
        Platform::UI::Image* stampImage = nullptr;  // on the stamp object
        Platform::Engine::GameObject* messageObject = nullptr;
        Platform::Engine::GameObject* messageFrame = nullptr;
        Platform::UI::Text* messageText = nullptr;
        Platform::UI::Text* dataTimeText = nullptr;
        Platform::Engine::RectTransform* serifFrameRectTransform = nullptr;
        Platform::Engine::GameObject* root = nullptr;  // the child named "Root"
    };

    explicit SnsContactCharacterPanel(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // The typing indicator's frames, in the order shown.
    static const std::string& WaitPattern(std::int32_t frame);

    // True when the text, or the stamp with its sound, was shown. The indicator's waits take the
    // token; after each load a cancelled token ends the fill before anything is shown.
    Platform::Engine::OwnedTask<bool> SendMessage(std::string message,
                                                  std::shared_ptr<Platform::Assets::Sprite> characterIcon,
                                                  std::string stampResourceId, bool isWait,
                                                  Platform::UI::ScrollRect* scrollrect,
                                                  Platform::CancellationToken token);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
