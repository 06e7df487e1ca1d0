/*
 * Steps that bring a WindowWalk from a new player's first screen to home and on to the mission
 * dialog. Each function that takes the walk queues conditions and clicks on it and hands the same
 * walk back, so the calls chain, and the queued lambdas look up screens and dialogs only when the
 * walk runs them. A condition that returns false is asked again, which is how these steps wait for
 * loading, openings and scene changes. The intended order is the download, then home with its
 * pop-ups closed, then the missions.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/scene/mypage/myp001/SceneManager.h"
#include "ui/scene/mypage/myp001/ui/mission/MissionDialog.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"
#include "ui/shell/scene/common/dialog/WebViewDialog.h"

namespace VRDA::EndToEnd::HomeSteps {

using Home = UI::Scene::Mypage::MYP001::SceneManager;

// Looked up anew on every call, so that no step keeps a pointer across a scene change. Null while
// no home screen is found.
inline Home* Screen() {
    return Platform::Engine::GameObject::FindObjectOfType<Home>();
}

// The close button of the home pop-up now shown: a news page's, the expiry notice's, the mission
// notice's.
inline Platform::UI::Button* PopupButton() {
    using Platform::Engine::GameObject;
    namespace Dialogs = UI::Scene::Common::Dialog;
    // A button that is missing or inactive counts as none, and the caller then simply tries again
    // later.
    const auto buttonOf = [](const GameObject& dialog, const char* path) -> Platform::UI::Button* {
        GameObject* button = dialog.Find(path);
        return button == nullptr || !button->ActiveInHierarchy()
                   ? nullptr
                   : button->GetComponent<Platform::UI::Button>();
    };
    // The first active dialog found decides the result, web view before double before single. Its
    // answer is returned even when its button is null, so a dialog of a later kind is not pressed
    // in its place.
    for (auto* dialog : GameObject::FindObjectsOfType<Dialogs::WebViewDialog>())
        if (dialog->GetGameObject().ActiveInHierarchy())
            return buttonOf(dialog->GetGameObject(), "Window/Button");
    for (auto* dialog : GameObject::FindObjectsOfType<Dialogs::DoubleButtonDialog>())
        if (dialog->GetGameObject().ActiveInHierarchy())
            return buttonOf(dialog->GetGameObject(), "Window/LeftButton");
    for (auto* dialog : GameObject::FindObjectsOfType<Dialogs::SingleButtonDialog>())
        if (dialog->GetGameObject().ActiveInHierarchy())
            return buttonOf(dialog->GetGameObject(), "Window/Button");
    return nullptr;
}

// A new player's road past the download, to the login bonus or home.
inline WindowWalk& PastTheDownload(WindowWalk& walk) {
    // Either scene ends the step, since the road may lead through the login bonus or straight
    // home.
    return walk.WalkTo("DOW001").Then("past the download", [] {
        const std::string& scene = UI::Project::SceneRoot::I()->CurrentSceneName();
        return scene == "LOG001" || scene == "MYP001";
    });
}

// Home by a scene change (the login bonus screen has walks and shots of its own), its pop-ups
// closed.
inline WindowWalk& HomeWithItsPopupsClosed(WindowWalk& walk) {
    // Held by shared pointer because the step runs after this function has returned; a reference
    // to a local counter would dangle by then.
    auto frames = std::make_shared<int>(0);
    return walk
        .Then("home",
              [] {
                  UI::Project::SceneRoot& root = *UI::Project::SceneRoot::I();
                  if (root.CurrentSceneName() == "MYP001")
                      return true;
                  // The step is asked repeatedly, so a change is requested only while none is
                  // under way. Its task is dropped, as the scene's name is what tells that home
                  // has been reached.
                  if (!root.IsChangeScene())
                      (void)root.ChangeScene("MYP001");
                  return false;
              })
        .Then("the pop-ups closed",
              [frames] {
                  const Home* home = Screen();
                  // The screen's own word ends the step, not the lack of a button: between two
                  // pop-ups there may be a moment with none shown. Until then every 40th asking
                  // presses once, at 40, 80, 120 and so on.
                  if (home != nullptr && home->IsPopupEnded())
                      return true;
                  // A pop-up takes taps once its opening has played.
                  if (++*frames % 40 == 0)
                      if (Platform::UI::Button* button = PopupButton())
                          button->OnClick().Invoke();
                  return false;
              })
        .UntilSettled();
}

// The missions opened from their side button; a new player's first visit opens their how-to-play
// pages over them, which are closed.
inline WindowWalk& MissionsFromTheSideButton(WindowWalk& walk) {
    using Platform::Engine::GameObject;
    namespace Dialogs = UI::Scene::Common::Dialog;
    // Inactive dialogs of this type may be found too, so only an active one counts. The lambda
    // captures nothing and is copied into the steps that need it.
    const auto shownHowToPlay = []() -> const GameObject* {
        for (auto* dialog : GameObject::FindObjectsOfType<Dialogs::TutorialDialog>())
            if (dialog->GetGameObject().ActiveInHierarchy())
                return &dialog->GetGameObject();
        return nullptr;
    };
    return walk.Click("the mission side button", WindowWalk::Named("MissionButton"))
        .Then("the mission dialog open",
              [] {
                  // Screen() is used without a null check, so home must already stand when this
                  // step runs; HomeWithItsPopupsClosed sees to that.
                  const auto* dialog = Screen()->SceneParts().missionDialog;
                  return dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy();
              })
        .Click("the how-to-play's close button",
               [shownHowToPlay]() -> const GameObject* {
                   const GameObject* dialog = shownHowToPlay();
                   return dialog == nullptr ? nullptr : dialog->Find("Window/Button");
               })
        .Then("the how-to-play closed", [shownHowToPlay] { return shownHowToPlay() == nullptr; })
        .UntilSettled();
}

}  // namespace VRDA::EndToEnd::HomeSteps
