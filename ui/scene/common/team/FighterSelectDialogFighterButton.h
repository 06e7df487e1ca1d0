#pragma once

#include <cstdint>
#include <functional>

#include "infrastructure/data/team/TeamFighterData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Team {

// One fighter of a fighter picker's grid: his face and rank, the entry mark and the cursor.
class FighterSelectDialogFighterButton final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Image* fighterImage = nullptr;
        Platform::UI::Image* entryImage = nullptr;
        Platform::UI::Image* cursorImage = nullptr;
        Platform::UI::Text* rankText = nullptr;
    };

    using FighterButtonCallback = std::function<Platform::Task<void>()>;

    explicit FighterSelectDialogFighterButton(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Shows the fighter; false when his face cannot be had, with the face left as it was. Owned: a face
    // that arrives after the button's screen has gone touches nothing.
    Platform::Engine::OwnedTask<bool> Initialize(const Infrastructure::Data::Team::TeamFighterData& fighter);
    void SetEntry(bool isEntry);
    void SetCursor(bool isCursor);
    void RegisterFighterButtonCallback(FighterButtonCallback callback) {
        m_onClickFighterButtonCallback = std::move(callback);
    }
    // Bound to the button.
    Platform::Task<void> OnFighterButton();

    std::int32_t FighterID() const noexcept { return m_fighterId; }

private:
    Parts m_parts;
    FighterButtonCallback m_onClickFighterButtonCallback;
    std::int32_t m_fighterId = 0;
};

}  // namespace VRDA::UI::Scene::Common::Team
