#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fighter/StatusData.h"
#include "infrastructure/data/team/TeamFighterData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Common::Team {

class FightFighterSelectDialogFighter;
class FighterSelectDialogFighterButton;

// The fight team's fighter picker: a grid of the player's fighters beside the slot's fighter and the choice,
// each value of the choice marked against the slot's. OK waits for a fighter other than the slot's own.
class FightFighterSelectDialog final : public Dialog::DoubleButtonDialog {
public:
    using FighterRecord = Infrastructure::Data::Shared<Infrastructure::Data::Team::TeamFighterData>;
    using Fighters = Infrastructure::Data::List<Infrastructure::Data::Team::TeamFighterData>;

    struct PickerParts {
        FightFighterSelectDialogFighter* currentFighter = nullptr;
        FightFighterSelectDialogFighter* selectedFighter = nullptr;
        // The pre-placed buttons: the i-th fighter goes to the i-th button.
        std::vector<FighterSelectDialogFighterButton*> selectFighterButtonList;
    };

    void SetPickerParts(PickerParts parts) { m_picker = std::move(parts); }
    const PickerParts& GetPickerParts() const noexcept { return m_picker; }

    // False, with the picker not to be opened, when a picture is missing or there are more fighters than
    // buttons.
    Platform::Engine::OwnedTask<bool> Initialize(Fighters fighters);
    void StartFighterSelect(FighterRecord slotFighter, const std::vector<std::int32_t>& entryList);
    const FighterRecord& SelectFighterData() const noexcept { return m_selectFighterData; }

protected:
    void OnInit() override;

private:
    Platform::Task<void> OnClickFighter(FighterRecord fighter, FighterSelectDialogFighterButton* button);
    void SetOkInteractable(bool interactable);

    PickerParts m_picker;
    Infrastructure::Data::Shared<Infrastructure::Data::Fighter::StatusData> m_currentFighterStatus;
    std::map<std::int32_t, std::shared_ptr<Platform::Assets::Sprite>> m_fighterSpriteDic;
    std::int32_t m_slotFighterID = 0;
    FighterRecord m_selectFighterData;
};

}  // namespace VRDA::UI::Scene::Common::Team
