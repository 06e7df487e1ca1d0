#pragma once

#include <functional>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "ui/scene/story/sto006/data/NovelCommand.h"

namespace VRDA::UI::Scene::Story::STO006::UI {
class UiContainer;
}

namespace VRDA::UI::Scene::Story::STO006::Data {

// One script row played once: made fresh for every row the player reaches, given the row, run, then
// dropped.
class AbstractCommand {
public:
    // Makes the row carrying that label the next to play.
    using ChangeId = std::function<void(const std::string& label)>;

    virtual ~AbstractCommand() = default;

    // Completes when the player may go on to the next row. The token is cancelled while a skip runs:
    // the command then ends at once and leaves the screen as its effect would have.
    virtual Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                                     Platform::CancellationToken token) = 0;
    // Copies what the command needs from its row; touches nothing on screen. Throws FormatException
    // for an enumerated argument that is no number.
    virtual void SetCommandInfo(const NovelCommand& command) = 0;

    // The completion callback the character commands hand to their animations.
    void FinishCommand() noexcept { m_isFinishCommand = true; }
    bool IsFinishCommand() const noexcept { return m_isFinishCommand; }

protected:
    void SetIsFinishCommand(bool value) noexcept { m_isFinishCommand = value; }

private:
    bool m_isFinishCommand = false;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data
