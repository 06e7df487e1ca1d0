#pragma once

#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

// The face button of one fighter in a fighter list: the face picture, an optional badge (a new
// story, an unheard voice) and the owner's tap callback. The button plays no sound itself.
class FighterButton final : public Platform::Engine::Component {
public:
    using ClickCallback = std::function<Platform::Task<void>()>;

    struct Parts {
        Platform::UI::Image* fighterFace = nullptr;
        // May be absent: a list without badges.
        Platform::Engine::GameObject* badge = nullptr;
    };

    explicit FighterButton(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Loads the face into the button; a failed load (already reported by the loader) leaves it empty.
    Platform::Engine::OwnedTask<void> SetSprite(std::string id);
    void SetBadgeDraw(bool isDraw);
    void RegisterOnClickButtonCallBack(ClickCallback action) { m_onClickButtonCallBack = std::move(action); }
    Platform::Engine::OwnedTask<void> OnClickButton();

private:
    Parts m_parts;
    ClickCallback m_onClickButtonCallBack;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
