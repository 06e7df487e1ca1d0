/*
 * Rows and fighters are paired by index, and each row is awaited before the next one starts
 * filling.
 */
#include "ui/scene/common/dialog/RivalDetailDialog.h"

#include "ui/scene/common/Rival.h"

namespace VRDA::UI::Scene::Common::Dialog {

void RivalDetailDialog::OnInit() {
    SetButtonText("閉じる");
    SetTitle("対戦相手詳細");
}

Platform::Engine::OwnedTask<bool> RivalDetailDialog::SetFighter(
    Infrastructure::Data::List<Infrastructure::Data::Fight::EnemyFighterDetailData> fighters) {
    for (std::size_t i = 0; i < m_rivalUiList.size(); ++i) {
        Rival* row = m_rivalUiList[i];
        if (!row) {
            continue;
        }
        // A row with no fighter at its index, or an empty entry there, is switched off: with five
        // rows and three fighters, rows 3 and 4 are disabled.
        if (i < fighters.size() && fighters[i]) {
            Platform::Task<bool> filling = row->SetFighter(fighters[i]);
            if (!co_await filling) {
                co_return false;
            }
        } else {
            row->SetEnable(false);
        }
    }
    co_return true;
}

}  // namespace VRDA::UI::Scene::Common::Dialog
