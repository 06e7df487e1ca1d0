#pragma once

#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fight/EnemyFighterDetailData.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Common {
class Rival;
}

namespace VRDA::UI::Scene::Common::Dialog {

// The opposing team before a fight, one row per enemy; the template decides how many rows.
class RivalDetailDialog final : public SingleButtonDialog {
public:
    void SetRivalUiList(std::vector<Rival*> rows) { m_rivalUiList = std::move(rows); }
    const std::vector<Rival*>& RivalUiList() const noexcept { return m_rivalUiList; }

    // False as soon as a row's picture does not load, leaving the later rows untouched; the
    // screen then does not open the dialog.
    Platform::Engine::OwnedTask<bool> SetFighter(
        Infrastructure::Data::List<Infrastructure::Data::Fight::EnemyFighterDetailData> fighters);

protected:
    void OnInit() override;

private:
    std::vector<Rival*> m_rivalUiList;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
