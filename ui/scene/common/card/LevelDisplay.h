/*
 * Writes a level number into a text and switches a separate object on or off. The two calls are
 * independent, so setting a level neither shows nor hides the display. Either part may be null,
 * and the call that needs it then does nothing.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Common::Card {

// A card tile's level.
class LevelDisplay final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Engine::GameObject* displayObject = nullptr;
        Platform::UI::Text* levelText = nullptr;
    };

    explicit LevelDisplay(Parts parts) : m_parts(parts) {}

    void SetLevel(std::int32_t level) {
        if (m_parts.levelText) {
            m_parts.levelText->SetText(std::to_string(level));
        }
    }
    void SetActive(bool isActive) {
        if (m_parts.displayObject) {
            m_parts.displayObject->SetActive(isActive);
        }
    }

    const Parts& GetParts() const noexcept { return m_parts; }

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common::Card
