#include "ui/scene/story/sto006/data/command/Wait.h"

#include "platform/engine/FrameWaits.h"
#include "platform/engine/Time.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/ui/LongTapPanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

void Wait::SetCommandInfo(const NovelCommand& command) {
    m_time = ArgumentReader::ReadDecimal(command.Arg1());
}

Platform::Task<void> Wait::Run(UI::UiContainer& uiContainer, ChangeId, Platform::CancellationToken token) {
    return Play(uiContainer, m_time, std::move(token));
}

Platform::Engine::OwnedTask<void> Wait::Play(UI::UiContainer& ui, float time,
                                             Platform::CancellationToken token) {
    const float duration = ui.LongTap().IsLongTap() ? time / UI::LongTapPanel::FAST_FORWARD_SPEED : time;
    float elapsed = 0;
    while (elapsed < duration && !token.IsCancellationRequested()) {
        elapsed += Platform::Engine::Time::FixedDeltaTime();
        co_await Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    }
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
