/*
 * Hands the stored label to the caller's callback and finishes at once; moving to the row is the
 * callback's work.
 */
#include "ui/scene/story/sto006/data/command/Jump.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

Platform::Task<void> Jump::Run(UI::UiContainer&, ChangeId actionChangeId, Platform::CancellationToken) {
    // Calling an empty std::function would throw.
    if (actionChangeId) {
        actionChangeId(m_labelID);
    }
    return Platform::Tasks::CompletedTask();
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
