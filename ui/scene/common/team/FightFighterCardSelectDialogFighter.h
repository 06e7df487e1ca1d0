#pragma once

#include <memory>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/team/EditCardData.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Color.h"

namespace Platform::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Card {
class FullCardIcon;
}  // namespace VRDA::UI::Scene::Common::Card

namespace VRDA::UI::Scene::Common::Team {

// One side of the card picker's comparison: a card with its level and skill levels, the level of the choice
// marked against the slot's card.
class FightFighterCardSelectDialogFighter final : public Platform::Engine::Component {
public:
    // How far a level that differs slides to the left, so that its arrow fits beside it.
    static constexpr float STATUS_SLIDE_NUM = 20.0F;

    struct Parts {
        Card::FullCardIcon* cardIcon = nullptr;
        Platform::UI::Text* levelText = nullptr;
        Platform::UI::Text* skillText1 = nullptr;
        Platform::UI::Text* skillText2 = nullptr;
        Platform::UI::Text* disableText = nullptr;
        Platform::UI::Image* aboveImage = nullptr;
        Platform::UI::Image* downWardImage = nullptr;
        Platform::UI::Color aboveColor;
        Platform::UI::Color downwordColor;
        Platform::UI::Color defaultColor;
        Platform::Engine::Vector3 parameterTextDefaultPos;
    };

    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Team::EditCardData>;

    explicit FightFighterCardSelectDialogFighter(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void SetCard(const CardRecord& card, const CardRecord& comparison,
                 std::shared_ptr<Platform::Assets::Sprite> image, Platform::UI::CanvasGroup* canvasGroup);
    void SetEnable(bool enable);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common::Team
