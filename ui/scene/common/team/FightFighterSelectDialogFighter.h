#pragma once

#include <memory>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fighter/StatusData.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Color.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Team {

// One side of the fighter picker's comparison: a fighter's rank, HP, attack and agility, each value of the
// choice marked against the slot's current fighter.
class FightFighterSelectDialogFighter final : public Platform::Engine::Component {
public:
    // How far a value that differs slides to the left, so that its arrow fits beside it.
    static constexpr float STATUS_SLIDE_NUM = 20.0F;

    struct Parts {
        Platform::Engine::GameObject* enableObj = nullptr;
        Platform::Engine::GameObject* disableObj = nullptr;
        Platform::UI::Image* fighterImage = nullptr;
        Platform::UI::Text* rankText = nullptr;
        Platform::UI::Text* hpText = nullptr;
        Platform::UI::Text* powerText = nullptr;
        Platform::UI::Text* speedText = nullptr;
        Platform::UI::Image* hpAboveImage = nullptr;
        Platform::UI::Image* hpDownWardImage = nullptr;
        Platform::UI::Image* powerAboveImage = nullptr;
        Platform::UI::Image* powerDownWardImage = nullptr;
        Platform::UI::Image* speedAboveImage = nullptr;
        Platform::UI::Image* speedDownWardImage = nullptr;
        Platform::UI::Color aboveColor;
        Platform::UI::Color downwordColor;
        Platform::UI::Color defaultColor;
        Platform::Engine::Vector3 parameterTextDefaultPos;
    };

    explicit FightFighterSelectDialogFighter(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Shows the fighter; with a comparison, each value that differs from it is slid, coloured and arrowed.
    void SetFighter(const Infrastructure::Data::Shared<Infrastructure::Data::Fighter::StatusData>& status,
                    const Infrastructure::Data::Shared<Infrastructure::Data::Fighter::StatusData>& comparison,
                    std::shared_ptr<Platform::Assets::Sprite> image);
    void SetEnable(bool enable);

private:
    void MarkValue(Platform::UI::Text* text, Platform::UI::Image* above, Platform::UI::Image* downward,
                   std::int64_t value, const Infrastructure::Data::Fighter::StatusData* comparison,
                   std::int64_t compared);

    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common::Team
