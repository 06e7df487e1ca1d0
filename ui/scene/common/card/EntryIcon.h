#pragma once

#include <memory>
#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Common::Card {

// The team-entry or favourite mark of a card tile; the favourite mark wins when both apply.
// Tiles are often filled while their list is hidden, before the mark's first activation: the state
// set then is kept and shown on activation, never reset by it.
class EntryIcon final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Image* icon = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> entrySprite;
        std::shared_ptr<Platform::Assets::Sprite> favoriteSprite;
    };

    explicit EntryIcon(Parts parts) : m_parts(std::move(parts)) {}

    void SetState(bool isEntry, bool isFavorite) {
        m_isEntry = isEntry;
        m_isFavorite = isFavorite;
        if (!m_parts.icon) {
            return;
        }
        m_parts.icon->GetGameObject().SetActive(isEntry || isFavorite);
        if (isFavorite) {
            m_parts.icon->SetSprite(m_parts.favoriteSprite);
        } else if (isEntry) {
            m_parts.icon->SetSprite(m_parts.entrySprite);
        }
    }

    const Parts& GetParts() const noexcept { return m_parts; }

protected:
    void Awake() override { SetState(m_isEntry, m_isFavorite); }

private:
    Parts m_parts;
    bool m_isEntry = false;
    bool m_isFavorite = false;
};

}  // namespace VRDA::UI::Scene::Common::Card
