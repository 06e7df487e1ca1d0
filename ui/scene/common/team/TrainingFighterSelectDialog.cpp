/*
 * Runs the training team's fighter picker on a fixed grid of buttons. Initialize assigns fighters
 * to buttons once, then StartFighterSelect marks the grid for one slot and opens the dialog. Each
 * later tap goes through OnClickFighter, which moves the cursor and awaits the owner's callback.
 */
#include "ui/scene/common/team/TrainingFighterSelectDialog.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/common/team/FighterSelectDialogFighterButton.h"

namespace VRDA::UI::Scene::Common::Team {

void TrainingFighterSelectDialog::OnInit() {
    SetButtonText("閉じる");
    SetTitle("ファイター設定");
}

// The list is a by-value parameter, so it lives in the coroutine frame until the last button has
// finished loading.
Platform::Engine::OwnedTask<bool> TrainingFighterSelectDialog::Initialize(Fighters fighters) {
    // Checked before any button is touched: 12 fighters on 10 buttons returns false with the grid
    // unchanged, while fewer fighters than buttons is accepted.
    if (fighters.size() > m_selectFighterButtonList.size()) {
        // Each fighter needs a button of his own; a grid too small is a layout fault, not a reason to crash.
        Platform::Log::Error("the training fighter picker has " +
                             std::to_string(m_selectFighterButtonList.size()) + " buttons for " +
                             std::to_string(fighters.size()) + " fighters");
        co_return false;
    }
    std::vector<Platform::Task<bool>> buttons;
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        FighterSelectDialogFighterButton* button = m_selectFighterButtonList[i];
        buttons.push_back(button->Initialize(*fighters[i]));
        // Registered before the wait below, so taps do not depend on the faces having loaded. The
        // id is captured by value and needs no fighter list later.
        button->RegisterFighterButtonCallback(
            [this, id = fighters[i]->ID(), button] { return OnClickFighter(id, button); });
    }
    // A button whose face failed keeps its scene look; the picker still works.
    co_await Platform::Tasks::WhenAll(std::move(buttons));
    co_return true;
}

void TrainingFighterSelectDialog::StartFighterSelect(std::int32_t setCursorFighterID,
                                                     const std::vector<std::int32_t>& organizationList) {
    for (FighterSelectDialogFighterButton* button : m_selectFighterButtonList) {
        // Id 0 is an empty slot: it matches no button, not even one left without a fighter.
        const std::int32_t id = button->FighterID();
        button->SetCursor(id > 0 && id == setCursorFighterID);
        button->SetEntry(id > 0 && std::find(organizationList.begin(), organizationList.end(), id) !=
                                       organizationList.end());
    }
    // Both ids start at the slot's fighter. The selected id then follows the taps, while the slot
    // id stays fixed until the next start.
    m_selectedFighterID = setCursorFighterID;
    m_slotFighterID = setCursorFighterID;
    Open();
}

Platform::Task<void> TrainingFighterSelectDialog::OnClickFighter(std::int32_t fighterId,
                                                                 FighterSelectDialogFighterButton* button) {
    Card::PlayTapSound();
    // With fighter 5 in the slot, tapping 5 plays the sound but reports nothing; tapping 7 moves
    // the cursor from 5 to 7 and reports 7.
    if (fighterId == m_slotFighterID) {
        co_return;
    }
    // The old cursor is cleared before the new one is set: when the selected fighter is tapped
    // again both calls hit the same button, and the reverse order would leave it unmarked.
    for (FighterSelectDialogFighterButton* other : m_selectFighterButtonList) {
        if (other->FighterID() == m_selectedFighterID && m_selectedFighterID > 0) {
            other->SetCursor(false);
            break;
        }
    }
    button->SetCursor(true);
    m_selectedFighterID = fighterId;
    if (m_onClickFighterButtonCallback) {
        // Copied so that the closure outlives a new registration made while its task is pending.
        FighterButtonCallback callback = m_onClickFighterButtonCallback;
        co_await callback(fighterId);
    }
}

}  // namespace VRDA::UI::Scene::Common::Team
