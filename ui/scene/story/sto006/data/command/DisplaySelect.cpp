/*
 * Opens a group of options on the select panel and holds the script until that panel is inactive
 * again. Play receives the group number by value from SetCommandInfo's field. The wait looks at
 * nothing but the panel's active state, so whatever handles the choice must deactivate the panel
 * for the story to go on.
 */
#include "ui/scene/story/sto006/data/command/DisplaySelect.h"

#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"
#include "ui/scene/story/sto006/data/command/CommandSupport.h"
#include "ui/scene/story/sto006/data/command/SetSelect.h"
#include "ui/scene/story/sto006/ui/MenuPanel.h"
#include "ui/scene/story/sto006/ui/SelectPanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

void DisplaySelect::SetCommandInfo(const NovelCommand& command) {
    m_groupID = SetSelect::ReadGroupId(command.Arg2());
}

Platform::Task<void> DisplaySelect::Run(UI::UiContainer& uiContainer, ChangeId, Platform::CancellationToken) {
    return Play(uiContainer, m_groupID);
}

Platform::Engine::OwnedTask<void> DisplaySelect::Play(UI::UiContainer& ui, std::int32_t groupId) {
    // Shown before the sound is awaited, so a slow load does not delay the options. If the panel
    // is closed during the load, the condition below is already false and does not hold the
    // script.
    ui.Select().Display(groupId);
    ui.Menu().GrayOutButton();
    Platform::Task<void> se = CommandSupport::PlaySe(StoryConstant::SE_ID_DISPLAY_SELECT);
    co_await se;
    UI::SelectPanel* panel = &ui.Select();
    // Named: g++ 12 destroys a capturing lambda twice inside a co_await expression.
    const std::function<bool()> condition = [panel] { return panel->GetGameObject().ActiveSelf(); };
    Platform::Engine::FrameWait wait = Platform::Engine::WaitWhile(condition);
    co_await wait;
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
