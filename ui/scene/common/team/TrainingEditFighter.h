/*
 * Declares the slot component, which is handed its widgets once at construction and afterwards
 * only writes to them. The owner registers a click callback, and OnClickSlot awaits it when the
 * slot is pressed.
 */
#pragma once

#include <functional>
#include <memory>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/team/TeamFighterData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Platform::UI {
class Image;
class Slider;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Team {

// One slot of a training team's page: the fighter's name, rank, experience within the rank and intimacy.
class TrainingEditFighter final : public Platform::Engine::Component {
public:
    // Plain pointers that the slot does not own. Each may stay null, and the code that uses it
    // then skips that widget.
    struct Parts {
        Platform::Engine::GameObject* enableObj = nullptr;
        Platform::Engine::GameObject* disableObj = nullptr;
        Platform::UI::Text* nameText = nullptr;
        Platform::UI::Text* rankText = nullptr;
        Platform::UI::Text* nextExpText = nullptr;
        Platform::UI::Text* intimacyText = nullptr;
        Platform::UI::Slider* expSlider = nullptr;
        Platform::UI::Image* fighterImage = nullptr;
    };

    using ClickSlotCallback = std::function<Platform::Task<void>()>;

    explicit TrainingEditFighter(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // The fighter is only read during the call, so no reference to it is kept. The image is shared
    // with the caller.
    void SetFighter(const Infrastructure::Data::Team::TeamFighterData& fighter,
                    std::shared_ptr<Platform::Assets::Sprite> image);
    // True shows enableObj and hides disableObj; false does the reverse.
    void SetEnable(bool enable);
    // Holds a single callback: a second registration replaces the first, and an empty one makes
    // clicks do nothing.
    void RegisterClickSlotCallback(ClickSlotCallback callback) {
        m_onClickSlotCallback = std::move(callback);
    }
    // Bound to the slot's button.
    Platform::Task<void> OnClickSlot();

private:
    Parts m_parts;
    ClickSlotCallback m_onClickSlotCallback;
};

}  // namespace VRDA::UI::Scene::Common::Team
