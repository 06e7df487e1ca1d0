#pragma once

#include <functional>

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneConstant.h"

namespace VRDA::UI::Scene::Common {

// The templates the frame makes its menu dialogs from, by registry name: the option menu behind
// the footer's etc button and the player profile behind the header's rank.
inline constexpr const char* OPTION_DIALOG_TEMPLATE = "OptionDialog";
inline constexpr const char* PLAYER_PROFILE_DIALOG_TEMPLATE = "PlayerProfileDialog";

// What the frame asks of the option menu beyond its single-button dialog: where its scene
// choices go, and its set-up before it opens.
class IOptionDialog {
public:
    using NextSceneCallback = std::function<Platform::Task<void>(Defines::SceneConstant::Type)>;

    virtual ~IOptionDialog() = default;
    virtual void RegisterNextSceneCallback(NextSceneCallback callback) = 0;
    virtual void Initialize() = 0;
};

// What the frame asks of the player profile: fetch the profile and open over a half-dark
// backdrop (false) or a clear one (true, when the caller already dims the screen).
class IPlayerProfileDialog {
public:
    virtual ~IPlayerProfileDialog() = default;
    virtual Platform::Engine::OwnedTask<void> SetUserData(bool isOption) = 0;
};

}  // namespace VRDA::UI::Scene::Common
