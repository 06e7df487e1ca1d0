#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/shell/common/OverlayCanvas.h"

namespace VRDA::UI::Layout {

// A template built under a hidden holder on the overlay: measured, never started.
inline Platform::Engine::GameObject* BuiltHidden(VRDA::Testing::Shell::ShellWorld& world, const char* name) {
    Platform::Engine::GameObject* holder =
        Platform::Engine::GameObject::Create("Holder", world.Root().OverlayCanvas()->OverlayDialogRoot());
    holder->SetActive(false);
    return Platform::Engine::Templates::Instantiate(name, holder);
}

}  // namespace VRDA::UI::Layout
