/*
 * Handles one button of the picker's grid. Initialize takes the fighter's id, shows the button and
 * loads the face; after that the dialog switches entry mark and cursor, and hears presses through
 * the callback.
 */
#include "ui/scene/common/team/FighterSelectDialogFighterButton.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/common/card/WidgetServices.h"

namespace VRDA::UI::Scene::Common::Team {

Platform::Engine::OwnedTask<bool> FighterSelectDialogFighterButton::Initialize(
    const Infrastructure::Data::Team::TeamFighterData& fighter) {
    // Set before the await, so FighterID() already answers while the face loads, and also if the
    // load fails.
    m_fighterId = fighter.ID();
    // A picker's grid holds more buttons than fighters; only those given a fighter show.
    GetGameObject().SetActive(true);
    if (m_parts.rankText != nullptr && fighter.Status() != nullptr) {
        m_parts.rankText->SetText(std::to_string(fighter.Status()->Rank()));
    }
    // Taken before the wait; the fighter reference is not read after it.
    std::string id = fighter.ButtonImageResourseID();
    auto loading = Card::Assets().LoadCharacterBattleUpFaceImage(std::move(id));
    auto face = co_await loading;
    if (face == nullptr) {
        co_return false;
    }
    if (m_parts.fighterImage != nullptr) {
        m_parts.fighterImage->SetSprite(std::move(face));
    }
    SetCursor(false);
    SetEntry(false);
    co_return true;
}

void FighterSelectDialogFighterButton::SetEntry(bool isEntry) {
    if (m_parts.entryImage != nullptr) {
        m_parts.entryImage->SetEnabled(isEntry);
    }
}

void FighterSelectDialogFighterButton::SetCursor(bool isCursor) {
    if (m_parts.cursorImage != nullptr) {
        m_parts.cursorImage->SetEnabled(isCursor);
    }
}

Platform::Task<void> FighterSelectDialogFighterButton::OnFighterButton() {
    if (m_onClickFighterButtonCallback) {
        // The copy keeps the callable alive while its task runs, even if another is registered
        // meanwhile.
        FighterButtonCallback callback = m_onClickFighterButtonCallback;
        co_await callback();
    }
}

}  // namespace VRDA::UI::Scene::Common::Team
