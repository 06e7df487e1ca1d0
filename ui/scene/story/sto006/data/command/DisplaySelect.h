#pragma once

#include <cstdint>

#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto006/data/AbstractCommand.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// Shows a group of declared options and waits for one to be taken; a skip does not end the wait.
class DisplaySelect final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, std::int32_t groupId);

    std::int32_t m_groupID = 0;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
