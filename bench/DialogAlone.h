#pragma once

#include <memory>

#include "infrastructure/response/Response.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Canvas.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/layout/overlay/OverlayLayouts.h"

namespace Bench {

// A dialog made from its template on a canvas of its own in the shell's world, with the overlay and
// the dialog manager in place and every picture answered at once with a small one; a frame has run
// since. Answers the dialog's component of type Dialog.
template <class Dialog>
Dialog* DialogAlone(VRDA::Testing::Shell::ShellWorld& world, const char* templateName) {
    using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
    world.Facades().Asset().OnGetSprite.AnswerAlways(
        VRDA::Infrastructure::Response::Response<Sprite>::Success(
            Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
    Platform::Engine::GameObject& root = world.Root().GetGameObject();
    Platform::Engine::Templates::Instantiate(VRDA::UI::Layout::Overlay::OVERLAY_CANVAS, &root, true);
    Platform::Engine::Templates::Instantiate(VRDA::UI::Layout::Dialog::DIALOG_MANAGER, &root, true);
    world.Host().Step(3);
    Platform::Engine::GameObject* canvas = Platform::Engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    Dialog* dialog = Platform::Engine::Templates::Instantiate(templateName, canvas)->GetComponent<Dialog>();
    world.Host().Step();
    return dialog;
}

}  // namespace Bench
