/*
 * Turns one script command into one button of a choice. SetCommandInfo copies the label, the group
 * and the text out of the command; Run adds the button, gives it a click callback and finishes at
 * once, without waiting for a click. The rest happens later, in that callback: it hides the group,
 * jumps to the label, records the choice and logs the text.
 */
#include "ui/scene/story/sto006/data/command/SetSelect.h"

#include "infrastructure/data/story/ChoiceData.h"
#include "platform/core/Log.h"
#include "platform/engine/Object.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/ui/DataPanel.h"
#include "ui/scene/story/sto006/ui/DialogPanel.h"
#include "ui/scene/story/sto006/ui/MenuPanel.h"
#include "ui/scene/story/sto006/ui/SelectButton.h"
#include "ui/scene/story/sto006/ui/SelectPanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

std::int32_t SetSelect::ReadGroupId(const std::string& cell) {
    const auto id = ArgumentReader::ReadWholeNumber(cell);
    // An unreadable cell does not stop the command: "abc" is logged and gives 0, so options with
    // such cells share group 0.
    if (!id) {
        Platform::Log::Error("グループID取得に失敗しました。: Arg2 = " + cell);
        return 0;
    }
    return *id;
}

void SetSelect::SetCommandInfo(const NovelCommand& command) {
    m_labelID = command.Arg1();
    m_groupID = ReadGroupId(command.Arg2());
    m_text = command.Text();
}

Platform::Task<void> SetSelect::Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                                    Platform::CancellationToken) {
    UI::SelectButton* button = uiContainer.Select().AddSelectButton(m_text, m_groupID);
    // Without a button there is nothing to hook, so the option is passed over.
    if (button == nullptr) {
        return Platform::Tasks::CompletedTask();
    }
    // The click may come long after Run has returned, so the callback holds the container weakly
    // and carries its own copies of the command's fields.
    const Platform::Engine::WeakRef<UI::UiContainer> container(&uiContainer);
    const std::int32_t groupId = m_groupID;
    const std::int32_t selectId = button->SelectId();
    button->RegisterOnClickSelectButtonCallBack(
        [container, groupId, selectId, label = m_labelID, text = m_text, jump = std::move(actionChangeId)] {
            UI::UiContainer* ui = container.Get();
            if (ui == nullptr) {
                return Platform::Tasks::CompletedTask();
            }
            // The buttons go first, this one with them: what follows uses only these copies.
            ui->Select().Hide(groupId);
            ui->Menu().NormalColorButton();
            // The jump is optional; a choice made without one is still recorded and logged.
            if (jump) {
                jump(label);
            }
            ui->Data().AddChoiceData(Infrastructure::Data::Story::ChoiceData(groupId, selectId));
            ui->Dialog().AddSelectLog(text);
            return Platform::Tasks::CompletedTask();
        });
    return Platform::Tasks::CompletedTask();
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
