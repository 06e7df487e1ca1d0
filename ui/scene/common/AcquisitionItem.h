#pragma once

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/ResultRewardData.h"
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

// One reward row: the item's or card's icon and the quantity, with the bonus beside it.
class AcquisitionItem final : public Platform::Engine::Component {
public:
    static constexpr float BONUS_NUM_TEXT_X = -30;

    struct Parts {
        Platform::UI::Image* iconImage = nullptr;
        Platform::UI::Text* numText = nullptr;
        Platform::Engine::GameObject* bonus = nullptr;
    };

    explicit AcquisitionItem(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Without a picture the row keeps what it showed.
    Platform::Engine::OwnedTask<void> Setup(
        Infrastructure::Data::Shared<Infrastructure::Data::Training::ResultRewardData> reward);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common
