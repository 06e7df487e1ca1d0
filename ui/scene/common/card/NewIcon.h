#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace VRDA::UI::Scene::Common::Card {

// The mark of a card the player has just got.
class NewIcon final : public Platform::Engine::Component {
public:
    explicit NewIcon(Platform::Engine::GameObject* iconObject) : m_iconObject(iconObject) {}

    void SetActive(bool isActive) {
        if (m_iconObject) {
            m_iconObject->SetActive(isActive);
        }
    }

    Platform::Engine::GameObject* IconObject() const noexcept { return m_iconObject; }

protected:
    void Awake() override { SetActive(false); }

private:
    Platform::Engine::GameObject* m_iconObject;
};

}  // namespace VRDA::UI::Scene::Common::Card
