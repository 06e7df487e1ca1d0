/*
 * Ignores its row and returns a task already completed, so a caller awaiting it goes straight on.
 */
#include "ui/scene/story/sto006/data/command/None.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

Platform::Task<void> None::Run(UI::UiContainer&, ChangeId, Platform::CancellationToken) {
    return Platform::Tasks::CompletedTask();
}

void None::SetCommandInfo(const NovelCommand&) {}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
