#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace VRDA::UI::Scene::Common::Card {

// The mark of a card the player has just got. A result's tiles are filled before they are first
// shown: the state set then is kept through the first activation.
class NewIcon final : public Platform::Engine::Component {
public:
    explicit NewIcon(Platform::Engine::GameObject* iconObject) : m_iconObject(iconObject) {}

    void SetActive(bool isActive) {
        m_isActive = isActive;
        if (m_iconObject) {
            m_iconObject->SetActive(isActive);
        }
    }

    Platform::Engine::GameObject* IconObject() const noexcept { return m_iconObject; }

protected:
    void Awake() override { SetActive(m_isActive); }

private:
    Platform::Engine::GameObject* m_iconObject;
    bool m_isActive = false;
};

}  // namespace VRDA::UI::Scene::Common::Card
