#pragma once

#include <functional>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// The base of the novel player's panels: a start state, show, hide, and the shake about the resting
// place that the screen-shake rows start on several panels at once.
class NovelUiPanelBase : public Platform::Engine::Component {
public:
    // What a button of a novel panel runs; none registered leaves the button doing nothing.
    using Callback = std::function<Platform::Task<void>()>;

    // Puts the panel into its start state; the container calls it once.
    virtual void Init() = 0;
    virtual void Active();
    virtual void Inactive();

    // Moves the panel out to each angle's point at moveDistance and back, each way in half of time,
    // counted in fixed steps per displayed frame. A cancelled token puts it back on its start place
    // and completes normally.
    Platform::Engine::OwnedTask<void> ShakeAction(float moveDistance, float time,
                                                  std::vector<int> degreeArray,
                                                  Platform::CancellationToken token);

    // Runs a registered callback detached; the callback lives until its task ends.
    static void StartCallback(const Callback& callback);
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
