#pragma once

#include <memory>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"

namespace Platform::UI {
class CanvasGroup;
class Image;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Card {

class AwakeningIcon;
class EntryIcon;
class LevelDisplay;
class SpecialIcon;

// The card on a fight team's slot: no button, no lock, and the record is not kept.
class FightEditCardIcon final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Image* iconImage = nullptr;
        LevelDisplay* levelDisplay = nullptr;
        AwakeningIcon* awakeningIcon = nullptr;
        EntryIcon* entryIcon = nullptr;
        SpecialIcon* specialIcon = nullptr;
    };

    explicit FightEditCardIcon(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void SetCardData(const Infrastructure::Data::Shared<Infrastructure::Data::Card::CardData>& cardData);
    // The picture as given: null leaves the image without one.
    void SetCardIcon(std::shared_ptr<Platform::Assets::Sprite> picture);
    void SetEntryState(bool isEntry, bool isFavorite);
    void SetCanvasGroup(Platform::UI::CanvasGroup* canvasGroup);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common::Card
