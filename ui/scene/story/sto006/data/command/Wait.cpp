/*
 * Turns the row's first argument into a pause whose task goes straight back to the caller.
 */
#include "ui/scene/story/sto006/data/command/Wait.h"

#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/command/CommandSupport.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

void Wait::SetCommandInfo(const NovelCommand& command) {
    m_time = ArgumentReader::ReadDecimal(command.Arg1());
}

Platform::Task<void> Wait::Run(UI::UiContainer& uiContainer, ChangeId, Platform::CancellationToken token) {
    // StageTime is applied at each Run, so m_time keeps the unscaled length that Time() reports.
    return CommandSupport::WaitFixedSteps(uiContainer, CommandSupport::StageTime(uiContainer, m_time),
                                          std::move(token));
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
