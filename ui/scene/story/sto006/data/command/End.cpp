#include "ui/scene/story/sto006/data/command/End.h"

#include <functional>
#include <memory>

#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"
#include "ui/scene/story/sto006/data/command/CommandSupport.h"
#include "ui/scene/story/sto006/ui/EndPanel.h"
#include "ui/scene/story/sto006/ui/MenuPanel.h"
#include "ui/scene/story/sto006/ui/ScreenButtonPanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

using EndKind = StoryConstant::NovelConst::EndType;

void End::SetCommandInfo(const NovelCommand& command) {
    // 0 is no member: an empty cell or a number outside the type falls to it and is reported.
    const auto type = ArgumentReader::ReadEnum(command.Arg1(), static_cast<EndKind>(0), "Arg1");
    m_endType = static_cast<std::int32_t>(type);
    if (m_endType == 0) {
        Platform::Log::Error("Arg1がEndTypeへの変換に失敗しました。");
    }
}

Platform::Task<void> End::Run(UI::UiContainer& uiContainer, ChangeId, Platform::CancellationToken) {
    return Play(uiContainer, m_endType);
}

Platform::Engine::OwnedTask<void> End::Play(UI::UiContainer& ui, std::int32_t endType) {
    ui.Menu().Inactive();
    Platform::Task<void> se = CommandSupport::PlaySe(endType == static_cast<std::int32_t>(EndKind::Continued)
                                                         ? StoryConstant::SE_ID_CONTINUED
                                                         : StoryConstant::SE_ID_END);
    co_await se;
    ui.End().SetActiveEndImage(endType);
    // A flag read each frame rather than a completion source: a source held only by the button's
    // callback would keep this wait and its awaiters alive in a cycle once the screen is torn down.
    auto tapped = std::make_shared<bool>(false);
    ui.ScreenButton().RegisterEndNextButtonCallback(CommandSupport::Raise(tapped));
    ui.ScreenButton().ActiveEndNextButton();
    // Named: g++ 12 destroys a capturing lambda twice inside a co_await expression.
    const std::function<bool()> waiting = [tapped] { return !*tapped; };
    Platform::Engine::FrameWait wait = Platform::Engine::WaitWhile(waiting);
    co_await wait;
    ui.ScreenButton().InactiveEndNextButton();
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
