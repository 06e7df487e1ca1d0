/*
 * Plays the title band: SetCommandInfo stores the row's text and wait mode, and Run passes both by
 * value to the static Play, which turns the menu off before the band starts and on again at its
 * end.
 */
#include "ui/scene/story/sto006/data/command/Start.h"

#include <utility>

#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/ui/LongTapPanel.h"
#include "ui/scene/story/sto006/ui/MenuPanel.h"
#include "ui/scene/story/sto006/ui/TitlePanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

using WaitKind = StoryConstant::NovelConst::Wait;

void Start::SetCommandInfo(const NovelCommand& command) {
    m_title = command.Text();
    m_wait = ArgumentReader::ReadEnum(command.Wait(), WaitKind::Wait, "Wait");
}

Platform::Task<void> Start::Run(UI::UiContainer& uiContainer, ChangeId, Platform::CancellationToken) {
    return Play(uiContainer, m_title, m_wait);
}

Platform::Engine::OwnedTask<void> Start::Play(UI::UiContainer& ui, std::string title, WaitKind wait) {
    ui.Title().SetTitleText(title);
    ui.Title().TitleInit();
    ui.Menu().Inactive();
    // The long tap is read once, so pressing or releasing it later does not change the speed
    // handed to TitleRun.
    const float speed = ui.LongTap().IsLongTap() ? UI::LongTapPanel::FAST_FORWARD_SPEED : NORMAL_SPEED;
    Platform::Task<void> band = ui.Title().TitleRun(speed);
    // Any other mode goes straight on to the menu, without awaiting the band.
    if (wait == WaitKind::Wait) {
        co_await band;
    }
    ui.Menu().Active();
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
