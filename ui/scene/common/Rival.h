#pragma once

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fight/EnemyFighterDetailData.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common {

// One enemy fighter of the rival dialog; a fighter without HP left is darkened by the picture's
// "Filter" child.
class Rival final : public Platform::Engine::Component {
public:
    static constexpr const char* FILTER_NAME = "Filter";

    struct Parts {
        Platform::UI::Image* charaImage = nullptr;
        Platform::UI::Text* characterNameText = nullptr;
        Platform::UI::Text* rankText = nullptr;
        Platform::UI::Text* hpText = nullptr;
        Platform::UI::Text* powerText = nullptr;
        Platform::UI::Text* speedText = nullptr;
        Platform::UI::Text* techniqueRangeText = nullptr;
        Platform::Engine::GameObject* enableObj = nullptr;
        Platform::Engine::GameObject* disableObj = nullptr;
    };

    explicit Rival(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // False when the picture does not load; the texts stay as they were then.
    Platform::Engine::OwnedTask<bool> SetFighter(
        Infrastructure::Data::Shared<Infrastructure::Data::Fight::EnemyFighterDetailData> fighter);
    void SetEnable(bool isEnable);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common
