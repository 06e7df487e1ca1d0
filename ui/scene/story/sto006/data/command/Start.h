#pragma once

#include <string>

#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto006/data/AbstractCommand.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// The episode's title band; the script waits for it unless the row says not to. A skip does not
// shorten it.
class Start final : public AbstractCommand {
public:
    static constexpr float NORMAL_SPEED = 1.0f;

    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    // A Wait cell that is no number is a script error.
    void SetCommandInfo(const NovelCommand& command) override;

private:
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, std::string title,
                                                  StoryConstant::NovelConst::Wait wait);

    std::string m_title;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::Wait;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
