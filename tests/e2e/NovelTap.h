/*
 * Decides what a player would tap next on the novel screen, from what is active at the moment of
 * the call. It keeps no state, so callers ask again after each tap, and the order of the checks is
 * the order of precedence: dialogs, then choices, then the closing picture and the page buttons.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/story/sto006/SceneManager.h"
#include "ui/scene/story/sto006/ui/FullSpeechPanel.h"
#include "ui/scene/story/sto006/ui/ScreenButtonPanel.h"
#include "ui/scene/story/sto006/ui/SelectButton.h"
#include "ui/scene/story/sto006/ui/SelectPanel.h"
#include "ui/scene/story/sto006/ui/SpeechPanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::EndToEnd {

namespace NovelTap {

// Turns a button into its game object, or null when it is missing or hidden itself or by a parent,
// so candidates can be listed and the first non-null one taken.
inline const Platform::Engine::GameObject* Shown(const Platform::UI::Button* button) {
    return button != nullptr && button->GetGameObject().ActiveInHierarchy() ? &button->GetGameObject()
                                                                            : nullptr;
}

}  // namespace NovelTap

// What the player would tap next on the novel screen, or null while nothing waits for a tap: a
// reward notice's or the unlocked stories' button, the first option of a choice, the closing picture, a
// finished page.
inline const Platform::Engine::GameObject* NovelTapTarget() {
    namespace Novel = UI::Scene::Story::STO006;
    using NovelTap::Shown;
    const auto* screen = Platform::Engine::GameObject::FindObjectOfType<Novel::SceneManager>();
    if (screen == nullptr || screen->GetUiContainer() == nullptr) {
        return nullptr;
    }
    // A dialog wins over what lies beneath: with a notice up and a read button still active, the
    // notice's button is the answer.
    if (const auto* reward = screen->RewardDialog();
        reward != nullptr && reward->GetGameObject().ActiveInHierarchy()) {
        return reward->GetGameObject().Find("Window/Button");
    }
    if (const auto* opened = screen->StoryOpenDialog();
        opened != nullptr && opened->GetGameObject().ActiveInHierarchy()) {
        return opened->GetGameObject().Find("Window/Button");
    }
    const Novel::UI::UiContainer& ui = *screen->GetUiContainer();
    // If the panel is active but none of its options is, the search goes on below.
    if (ui.Select().GetGameObject().ActiveInHierarchy()) {
        for (const auto& [group, buttons] : ui.Select().SelectButtonDictionary()) {
            for (const Novel::UI::SelectButton* button : buttons) {
                if (button->GetGameObject().ActiveInHierarchy()) {
                    return button->GetGameObject().Find("Button");
                }
            }
        }
    }
    for (const Platform::Engine::GameObject* target :
         {Shown(ui.ScreenButton().GetParts().endNextButton), Shown(ui.Speech().GetParts().readButton),
          Shown(ui.StillSpeech().GetParts().readButton), Shown(ui.FullSpeech().GetParts().readButton)}) {
        if (target != nullptr) {
            return target;
        }
    }
    return nullptr;
}

}  // namespace VRDA::EndToEnd
