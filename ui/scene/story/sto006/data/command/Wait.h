#pragma once

#include "ui/scene/story/sto006/data/AbstractCommand.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// A pause of the script, a third as long under the fast forward; a skip ends it.
class Wait final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

    float Time() const noexcept { return m_time; }

private:
    float m_time = 0;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
