/*
 * Keeps a card's lock flag together with the picture that shows it. SetLock changes both and
 * ChangeLock goes through it with the opposite of the stored flag, while SetIsLock changes the
 * flag alone.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"

namespace Platform::UI {
class Button;
class Image;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Card {

// The lock toggle of the card detail: its button's picture shows the lock state.
class CardDetailLockIcon final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Button* lockButton = nullptr;
        Platform::UI::Image* lockImage = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> lockSprite;
        std::shared_ptr<Platform::Assets::Sprite> unLockSprite;
    };

    explicit CardDetailLockIcon(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void SetLock(bool isLock);
    void ChangeLock() { SetLock(!m_isLock); }
    void SetEnable(bool isEnable);

    bool IsLock() const noexcept { return m_isLock; }
    // The picture stays as it was until the next SetLock or ChangeLock, and that ChangeLock starts
    // from the flag set here.
    void SetIsLock(bool isLock) noexcept { m_isLock = isLock; }

private:
    Parts m_parts;
    bool m_isLock = false;
};

}  // namespace VRDA::UI::Scene::Common::Card
