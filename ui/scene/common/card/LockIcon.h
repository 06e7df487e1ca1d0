/*
 * Drives two objects from one flag: the first gets the flag and the second its opposite, so with
 * both present just one is set active.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace VRDA::UI::Scene::Common::Card {

// A card tile's lock state: the lock or the open lock.
class LockIcon final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Engine::GameObject* lockStateObject = nullptr;
        Platform::Engine::GameObject* unlockStateObject = nullptr;
    };

    explicit LockIcon(Parts parts) : m_parts(parts) {}

    void SetLockState(bool isLock) {
        if (m_parts.lockStateObject) {
            m_parts.lockStateObject->SetActive(isLock);
        }
        // Checked apart from the first object, so a tile with only one of them still updates it.
        if (m_parts.unlockStateObject) {
            m_parts.unlockStateObject->SetActive(!isLock);
        }
    }

    const Parts& GetParts() const noexcept { return m_parts; }

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common::Card
