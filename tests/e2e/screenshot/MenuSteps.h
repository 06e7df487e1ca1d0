/*
 * Opens the option menu from a screen that has the common header, by way of the main footer. Each
 * click is followed by a wait for what it brings up, and every lookup is made when its step runs,
 * giving null while the part is not shown.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/e2e/Shown.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/scene/common/Header.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/dialog/OptionDialog.h"

namespace VRDA::EndToEnd::MenuSteps {

// The header's menu button, which brings up the main footer, and the footer's etc button, until
// the option menu's window stands at full size.
inline WindowWalk& OpenTheMenu(WindowWalk& walk) {
    using Frame = UI::Scene::Common::HeaderFooterController;
    // Shared by the wait and the click, so both speak of the same button.
    const auto etc = []() -> const Platform::Engine::GameObject* {
        const auto* frame = Shown<Frame>();
        return frame == nullptr ? nullptr : frame->GetGameObject().Find("Footer/MainFooter/EtcButton");
    };
    return walk
        .Click("the header's menu button",
               [] {
                   const auto* header = Shown<UI::Scene::Common::Header>();
                   return header == nullptr ? nullptr : header->GetGameObject().Find("Simple/MenuButton");
               })
        .Then("the main footer up",
              [etc] {
                  // The button must also have stopped moving with its footer before it is clicked.
                  // Shown<Frame>() can be dereferenced here because etc() is non-null only when
                  // the frame is shown.
                  return etc() != nullptr && etc()->ActiveInHierarchy() &&
                         !Shown<Frame>()->IsHeaderAndFooterMove();
              })
        .Click("the etc button", etc)
        .Then("the menu at full size", [] {
            const auto* menu = Shown<UI::Scene::Common::Dialog::OptionDialog>();
            const Platform::Engine::GameObject* window =
                menu == nullptr ? nullptr : menu->GetGameObject().Find("Window");
            return window != nullptr && window->GetTransform().LocalScale().x >= 1;
        });
}

}  // namespace VRDA::EndToEnd::MenuSteps
