#pragma once

#include <string>

#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneConstant.h"

namespace VRDA::UI::Scene {
class SceneBase;
}

namespace VRDA::UI::Scene::Common {

// What a menu screen offers when its open or start step has stopped on a failed call and the
// error policy has left the player on it: without it the screen would stay blank with nothing to
// tap. A two-button dialog on the overlay: one button loads the screen's own code again, the other
// leaves for the screen the caller names (the home screen, or the title from the home and login
// bonus screens).
class StalledScreenDialog final {
public:
    static constexpr const char* MESSAGE = "画面の読み込みに失敗しました。";
    static constexpr const char* RETRY_BUTTON_TEXT = "もう一度試す";
    static constexpr const char* HOME_BUTTON_TEXT = "ホームへ";
    static constexpr const char* TITLE_BUTTON_TEXT = "タイトルへ";

    enum class Choice {
        // Nothing was asked (the policy is changing scene already), or the dialog went unanswered.
        None,
        Retry,
        Away,
    };

    StalledScreenDialog() = delete;

    // The leaving button's text: "タイトルへ" for the title, "ホームへ" for anything else.
    static std::string AwayButtonText(Defines::SceneConstant::Type away);

    // Asks the player what to do with scene, the screen of type self. Retry changes to self again,
    // the other button to away, both through the scene's own ChangeScene (its close step runs);
    // the task answers the choice once the change has begun and does not wait for it. When the
    // error policy is already changing scene it asks nothing and answers None. The dialog lives on
    // the overlay, so it goes when the scene does, answered or not.
    static Platform::Engine::OwnedTask<Choice> Open(SceneBase& scene, Defines::SceneConstant::Type self,
                                                    Defines::SceneConstant::Type away);

    // A screen's open step as most screens have it: opening's answer, and when it stopped on a failure,
    // the question above first, so that the player is never left on a screen that never starts.
    static Platform::Engine::OwnedTask<bool> OpenOnFailure(SceneBase& scene, Platform::Task<bool> opening,
                                                           Defines::SceneConstant::Type self,
                                                           Defines::SceneConstant::Type away);
};

}  // namespace VRDA::UI::Scene::Common
