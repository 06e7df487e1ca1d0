#pragma once

#include <functional>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd::HelpSteps {

// A first visit's how-to-play closed page by page while it stands; done once up holds with none
// over it and nothing loading.
inline WindowWalk::Step PastTheHelp(std::function<bool()> up) {
    auto frames = std::make_shared<int>(0);
    return [up = std::move(up), frames] {
        for (auto* help :
             Platform::Engine::GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::TutorialDialog>()) {
            if (help->GetGameObject().ActiveInHierarchy()) {
                // It takes taps once its opening has played.
                if (++*frames % 40 == 0)
                    if (auto* button = help->GetGameObject().Find("Window/Button"))
                        button->GetComponent<Platform::UI::Button>()->OnClick().Invoke();
                return false;
            }
        }
        return up() && !UI::Project::SceneRoot::I()
                            ->OverlayCanvas()
                            ->LoadingAnimation()
                            ->AnimationObject()
                            ->ActiveSelf();
    };
}

}  // namespace VRDA::EndToEnd::HelpSteps
