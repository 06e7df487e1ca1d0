#pragma once

#include <cstdint>

#include "ui/scene/common/card/CardIconBase.h"

namespace Platform::UI {
class CanvasGroup;
}

namespace VRDA::UI::Scene::Common::Card {

class AwakeningIcon;
class BadgeIcon;
class EntryIcon;
class LevelDisplay;
class LockIcon;
class SpecialIcon;

// The tile of the card lists: lock, level, awakening, entry, special mark, badge and selection
// frame. Any part may be missing from a template; what touches it then does nothing.
class FullCardIcon final : public CardIconBase {
public:
    struct Parts {
        LockIcon* lockIcon = nullptr;
        LevelDisplay* levelDisplay = nullptr;
        AwakeningIcon* awakeningIcon = nullptr;
        EntryIcon* entryIcon = nullptr;
        SpecialIcon* specialIcon = nullptr;
        BadgeIcon* badgeIcon = nullptr;
        Platform::Engine::GameObject* selectFrameObject = nullptr;
    };

    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Badge and selection frame are left as they are.
    void SetCardData(CardRecord cardData) override;
    void SetSelectState(bool isSelect);
    void SetEntryState(bool isEntry, bool isFavorite);
    void SetBadgeValue(std::int32_t value);
    void SetCanvasGroup(Platform::UI::CanvasGroup* canvasGroup);

protected:
    // What was set before the tile's first activation stands.
    void Awake() override { SetSelectState(m_isSelect); }

private:
    Parts m_parts;
    bool m_isSelect = false;
};

}  // namespace VRDA::UI::Scene::Common::Card
