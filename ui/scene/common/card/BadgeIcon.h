#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Common::Card {

// A number badge on a card tile, hidden at 0. A hidden badge keeps its last number, and a number
// set before the badge's first activation is kept through it.
class BadgeIcon final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Engine::GameObject* iconObject = nullptr;
        Platform::UI::Text* valueText = nullptr;
    };

    explicit BadgeIcon(Parts parts) : m_parts(parts) {}

    void SetValue(std::int32_t value) {
        m_value = value;
        if (m_parts.iconObject) {
            m_parts.iconObject->SetActive(value > 0);
        }
        if (value > 0 && m_parts.valueText) {
            m_parts.valueText->SetText(std::to_string(value));
        }
    }

    const Parts& GetParts() const noexcept { return m_parts; }

protected:
    void Awake() override { SetValue(m_value); }

private:
    Parts m_parts;
    std::int32_t m_value = 0;
};

}  // namespace VRDA::UI::Scene::Common::Card
