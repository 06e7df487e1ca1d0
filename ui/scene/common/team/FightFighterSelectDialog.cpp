/*
 * Runs the fighter picker: loads the pictures once, then reopens the same grid for whichever slot
 * is being edited. Initialize must finish before StartFighterSelect, since it gives the buttons
 * their fighter ids and fills the picture map that the panels read. StartFighterSelect sets the
 * slot's fighter as both baseline and first choice; a click moves the cursor, replaces the choice
 * and redraws the selected panel against that baseline. The result is read through
 * SelectFighterData.
 */
#include "ui/scene/common/team/FightFighterSelectDialog.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/common/team/FightFighterSelectDialogFighter.h"
#include "ui/scene/common/team/FighterSelectDialogFighterButton.h"

namespace VRDA::UI::Scene::Common::Team {

// Cancel only closes: the last clicked fighter stays in SelectFighterData until the next
// StartFighterSelect replaces it.
void FightFighterSelectDialog::OnInit() {
    SetLeftButtonText("キャンセル");
    SetRightButtonText("ＯＫ");
    SetTitle("ファイター設定");
    RegisterClickLeftButtonCallback([this]() -> Platform::Task<void> {
        Close();
        return Platform::Tasks::CompletedTask();
    });
}

Platform::Engine::OwnedTask<bool> FightFighterSelectDialog::Initialize(Fighters fighters) {
    const auto& buttons = m_picker.selectFighterButtonList;
    if (fighters.size() > buttons.size()) {
        // Each fighter needs a button of his own; a grid too small is a layout fault, not a reason to crash.
        Platform::Log::Error("the fight fighter picker has " + std::to_string(buttons.size()) +
                             " buttons for " + std::to_string(fighters.size()) + " fighters");
        co_return false;
    }
    std::vector<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>> loads;
    for (const auto& fighter : fighters) {
        loads.push_back(
            Card::Assets().LoadCharacterBattleUpBodyShadowEditImage(fighter->FightEditImageResourceID()));
    }
    // The results are used in the order of the loads, so images[i] belongs to fighters[i]. One
    // missing picture ends the method here, before any button is filled or given a callback.
    const auto images = co_await Platform::Tasks::WhenAll(std::move(loads));
    if (std::any_of(images.begin(), images.end(), [](const auto& image) { return image == nullptr; })) {
        co_return false;
    }
    std::vector<Platform::Task<bool>> shown;
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        // emplace keeps a picture already stored under the same id.
        m_fighterSpriteDic.emplace(fighters[i]->ID(), images[i]);
        FighterSelectDialogFighterButton* button = buttons[i];
        shown.push_back(button->Initialize(*fighters[i]));
        // The callback keeps its own copy of the record pointer and so does not depend on the list
        // passed in.
        button->RegisterFighterButtonCallback(
            [this, fighter = fighters[i], button] { return OnClickFighter(fighter, button); });
    }
    const auto answers = co_await Platform::Tasks::WhenAll(std::move(shown));
    co_return std::all_of(answers.begin(), answers.end(), [](bool answer) { return answer; });
}

void FightFighterSelectDialog::StartFighterSelect(FighterRecord slotFighter,
                                                  const std::vector<std::int32_t>& entryList) {
    for (FighterSelectDialogFighterButton* button : m_picker.selectFighterButtonList) {
        const std::int32_t id = button->FighterID();
        button->SetCursor(false);
        // Id 0 is an empty slot: it marks no button, not even one left without a fighter.
        button->SetEntry(id > 0 && std::find(entryList.begin(), entryList.end(), id) != entryList.end());
    }
    if (slotFighter != nullptr) {
        for (FighterSelectDialogFighterButton* button : m_picker.selectFighterButtonList) {
            if (button->FighterID() == slotFighter->ID()) {
                button->SetCursor(true);
                break;
            }
        }
        // The slot's status stays the baseline for later clicks. Here it is compared with itself,
        // so the values are equal and both panels open without arrows.
        m_currentFighterStatus = slotFighter->Status();
        const auto image = m_fighterSpriteDic.find(slotFighter->ID());
        const auto picture = image != m_fighterSpriteDic.end() ? image->second : nullptr;
        for (FightFighterSelectDialogFighter* panel : {m_picker.currentFighter, m_picker.selectedFighter}) {
            if (panel != nullptr) {
                panel->SetFighter(m_currentFighterStatus, m_currentFighterStatus, picture);
            }
        }
    } else {
        m_currentFighterStatus = nullptr;
        for (FightFighterSelectDialogFighter* panel : {m_picker.currentFighter, m_picker.selectedFighter}) {
            if (panel != nullptr) {
                panel->SetEnable(false);
            }
        }
    }
    SetOkInteractable(false);
    // Read before the move below empties slotFighter. Id 0 stands for an empty slot, so there a
    // pick of any fighter with another id enables OK.
    m_slotFighterID = slotFighter != nullptr ? slotFighter->ID() : 0;
    m_selectFighterData = std::move(slotFighter);
    Open();
}

Platform::Task<void> FightFighterSelectDialog::OnClickFighter(FighterRecord fighter,
                                                              FighterSelectDialogFighterButton* button) {
    Card::PlayTapSound();
    // The old cursor goes off first and the new one comes on after, so a second click on the same
    // button leaves its cursor on.
    if (m_selectFighterData != nullptr) {
        for (FighterSelectDialogFighterButton* other : m_picker.selectFighterButtonList) {
            if (other->FighterID() == m_selectFighterData->ID()) {
                other->SetCursor(false);
                break;
            }
        }
    }
    button->SetCursor(true);
    m_selectFighterData = fighter;
    // With fighter 7 in the slot, picking 9 enables OK and going back to 7 disables it again.
    SetOkInteractable(fighter->ID() != m_slotFighterID);
    if (m_picker.selectedFighter != nullptr) {
        const auto image = m_fighterSpriteDic.find(fighter->ID());
        m_picker.selectedFighter->SetFighter(fighter->Status(), m_currentFighterStatus,
                                             image != m_fighterSpriteDic.end() ? image->second : nullptr);
    }
    co_return;
}

void FightFighterSelectDialog::SetOkInteractable(bool interactable) {
    if (GetButtonParts().rightButton != nullptr) {
        GetButtonParts().rightButton->SetInteractable(interactable);
    }
}

}  // namespace VRDA::UI::Scene::Common::Team
