/*
 * Lets the user pick one of two sort keys and confirm or drop the choice. Two flags carry it: the
 * one being edited, changed by the key buttons, and the confirmed one, written on OK and read on
 * each opening. The button faces are redrawn from whichever flag has just been applied, so picture
 * and state stay together.
 */
#include "ui/scene/album/alb003/ui/CardAlbumSortDialog.h"

#include <utility>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Album::ALB003::UI {

// Resets both flags to the fighter key, the same key the card panel starts with. The sort parts
// should be set before this, as it draws the buttons.
void CardAlbumSortDialog::Initialize() {
    SetTitle(TITLE);
    SetLeftButtonText(CANCEL_TEXT);
    SetRightButtonText(OK_TEXT);
    RegisterClickLeftButtonCallback([this] { return OnClickCancelButton(); });
    RegisterClickRightButtonCallback([this] { return OnClickOkButton(); });
    m_isFighterSort = true;
    m_preSortState = true;
    ChangeButtonState(true);
}

// Only draws and leaves the flags alone, so callers set m_isFighterSort themselves.
void CardAlbumSortDialog::ChangeButtonState(bool isFighterSort) {
    const auto draw = [this](Platform::UI::Image* face, Platform::UI::Text* label, bool on) {
        if (face)
            face->SetSprite(on ? m_sortParts.onButton : m_sortParts.offButton);
        if (label)
            label->SetColor(on ? m_sortParts.buttonOn : m_sortParts.buttonOff);
    };
    draw(m_sortParts.fighterButton, m_sortParts.fighterLabel, isFighterSort);
    draw(m_sortParts.rarityButton, m_sortParts.rarityLabel, !isFighterSort);
}

void CardAlbumSortDialog::OpenDialog() {
    // Goes back to the confirmed key. After a cancelled change to rarity, the fighter button is
    // lit again and OK would send fighter.
    ChangeButtonState(m_preSortState);
    m_isFighterSort = m_preSortState;
    Open();
}

void CardAlbumSortDialog::OnClickFighterButton() {
    Project::SceneRoot::I()->Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    m_isFighterSort = true;
    ChangeButtonState(true);
}

void CardAlbumSortDialog::OnClickRarityButton() {
    Project::SceneRoot::I()->Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    m_isFighterSort = false;
    ChangeButtonState(false);
}

Platform::Engine::OwnedTask<void> CardAlbumSortDialog::OnClickOkButton() {
    if (m_onClickOkButtonCallback) {
        const OkCallback callback = m_onClickOkButtonCallback;
        Platform::Task<void> confirming = callback(m_isFighterSort);
        co_await confirming;
    }
    // The choice counts as confirmed once the callback has finished, and the dialog stays open
    // until then.
    m_preSortState = m_isFighterSort;
    Close();
}

// Leaves m_preSortState alone; the edited flag may still differ until OpenDialog overwrites it.
Platform::Engine::OwnedTask<void> CardAlbumSortDialog::OnClickCancelButton() {
    if (m_onClickCancelButtonCallback) {
        const ClickCallback callback = m_onClickCancelButtonCallback;
        Platform::Task<void> cancelling = callback();
        co_await cancelling;
    }
    Close();
}

}  // namespace VRDA::UI::Scene::Album::ALB003::UI
