#pragma once

#include "ui/scene/story/sto006/data/AbstractCommand.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// The row without effect: an empty or unknown command number.
class None final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
