#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/team/TeamFighterData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Common::Team {

class FighterSelectDialogFighterButton;

// The training team's fighter picker: a grid of the player's fighters; a tap on any but the slot's own
// fighter is reported at once. The owner sends and closes the dialog after a successful send.
class TrainingFighterSelectDialog final : public Dialog::SingleButtonDialog {
public:
    using FighterButtonCallback = std::function<Platform::Task<void>(std::int32_t)>;
    using Fighters = Infrastructure::Data::List<Infrastructure::Data::Team::TeamFighterData>;

    // The pre-placed buttons: the i-th fighter goes to the i-th button.
    void SetFighterButtons(std::vector<FighterSelectDialogFighterButton*> buttons) {
        m_selectFighterButtonList = std::move(buttons);
    }
    const std::vector<FighterSelectDialogFighterButton*>& FighterButtons() const noexcept {
        return m_selectFighterButtonList;
    }

    // False, with nothing prepared, when there are more fighters than buttons.
    Platform::Engine::OwnedTask<bool> Initialize(Fighters fighters);
    void StartFighterSelect(std::int32_t setCursorFighterID,
                            const std::vector<std::int32_t>& organizationList);
    void RegisterFighterButtonCallback(FighterButtonCallback callback) {
        m_onClickFighterButtonCallback = std::move(callback);
    }

protected:
    void OnInit() override;

private:
    Platform::Task<void> OnClickFighter(std::int32_t fighterId, FighterSelectDialogFighterButton* button);

    FighterButtonCallback m_onClickFighterButtonCallback;
    std::vector<FighterSelectDialogFighterButton*> m_selectFighterButtonList;
    std::int32_t m_selectedFighterID = 0;
    std::int32_t m_slotFighterID = 0;
};

}  // namespace VRDA::UI::Scene::Common::Team
