/*
 * A command that keeps a row's first argument as a label and passes it on when run, so
 * SetCommandInfo must come before Run or the label is empty.
 */
#pragma once

#include <string>

#include "ui/scene/story/sto006/data/AbstractCommand.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// Goes on at the row carrying the label.
class Jump final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override { m_labelID = command.Arg1(); }

private:
    std::string m_labelID;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
