#pragma once

#include <cstdint>

#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto006/data/AbstractCommand.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// The closing sound and picture of the episode, then a wait for the reader's tap that no skip ends.
class End final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    // An empty or unknown type is logged and stays 0; one that is no number is a script error.
    void SetCommandInfo(const NovelCommand& command) override;

    std::int32_t EndType() const noexcept { return m_endType; }

private:
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, std::int32_t endType);

    std::int32_t m_endType = 0;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
