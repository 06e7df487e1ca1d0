/*
 * Loads a fighter's face into a list button, switches its badge and hands a tap to the registered
 * callback as an awaited task.
 */
#include "ui/scene/fighter/fig001/ui/FighterButton.h"

#include <memory>
#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

Platform::Engine::OwnedTask<void> FighterButton::SetSprite(std::string id) {
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        Project::SceneRoot::I()->Asset()->LoadCharacterBattleUpFaceImage(std::move(id));
    // The image is set only after the load ends, and an empty result is assigned too, so an
    // earlier face does not stay.
    std::shared_ptr<Platform::Assets::Sprite> face = co_await loading;
    if (m_parts.fighterFace)
        m_parts.fighterFace->SetSprite(std::move(face));
}

void FighterButton::SetBadgeDraw(bool isDraw) {
    if (m_parts.badge)
        m_parts.badge->SetActive(isDraw);
}

Platform::Engine::OwnedTask<void> FighterButton::OnClickButton() {
    // Calling an empty std::function would throw std::bad_function_call, so a tap without a
    // callback ends here.
    if (!m_onClickButtonCallBack)
        co_return;
    // Held here: the callback may register another one while it runs.
    const ClickCallback callback = m_onClickButtonCallBack;
    Platform::Task<void> running = callback();
    co_await running;
}

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
