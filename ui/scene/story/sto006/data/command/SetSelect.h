#pragma once

#include <cstdint>
#include <string>

#include "ui/scene/story/sto006/data/AbstractCommand.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// Declares one option of a choice: a hidden button of its group that, when taken, jumps to its
// label, is recorded for the server and goes to the backlog.
class SetSelect final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

    // The group of Arg2; a cell that is no number is logged and gives group 0.
    static std::int32_t ReadGroupId(const std::string& cell);

private:
    std::string m_labelID;
    std::int32_t m_groupID = 0;
    std::string m_text;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
