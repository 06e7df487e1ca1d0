#pragma once

#include <cstdint>

#include "ui/scene/common/card/CardIconBase.h"

namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Card {

class AwakeningIcon;
class EntryIcon;
class LevelDisplay;

// The tile of a material slot in the enhancement, limit-break and awakening dialogs. The caller
// sets its awakening stage; the record does not.
class StrengthenCardIcon final : public CardIconBase {
public:
    struct Parts {
        LevelDisplay* levelDisplay = nullptr;
        AwakeningIcon* awakeningIcon = nullptr;
        EntryIcon* entryIcon = nullptr;
        Platform::UI::Text* maxAwakenText = nullptr;
        Platform::UI::Image* bgImage = nullptr;
    };

    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void SetCardData(CardRecord cardData) override;
    // Null empties the slot: no background, entry mark, level or awakening stage. Expects the
    // background, level display and awakening icon to be there.
    void SetCardIcon(Picture picture) override;
    void SetAwakenIcon(std::int32_t count);
    void SetEnableMaxAwakenText(bool isEnable);
    void SetEntryState(bool isEntry, bool isFavorite);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common::Card
