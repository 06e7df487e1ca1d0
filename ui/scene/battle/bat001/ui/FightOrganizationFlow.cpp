/*
 * Holds the two pieces of flow around the organisation panels: the animated change from one panel
 * to another, and the wiring of the dialog that confirms automatic organisation. SwapPanels runs
 * in strict phases, each waiting for the one before. SetEntrustDialog only registers callbacks,
 * which later lead from the panel's button to the dialog and from there back to the panel.
 */
#include "ui/scene/battle/bat001/ui/FightOrganizationFlow.h"

#include <utility>
#include <vector>

#include "platform/engine/FrameWaits.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationConFirmationUIPanel.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/shell/common/UIPanelBase.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Battle::BAT001::UI {

// The frame and both panels are held by reference across several waits, so the caller must keep
// them alive until the task ends.
Platform::Task<void> SwapPanels(Common::HeaderFooterController& frame, ::VRDA::UI::Common::UIPanelBase& from,
                                ::VRDA::UI::Common::UIPanelBase& to, NavigationPage page,
                                std::chrono::milliseconds pause, std::function<void()> between) {
    std::vector<Platform::Task<void>> leaving;
    leaving.push_back(frame.CloseNavigationInScene());
    leaving.push_back(from.Hide());
    // Waits for the slower of the two: if the bar takes 200 ms and the panel 300 ms, the pause
    // starts after 300 ms.
    Platform::Task<void> left = Platform::Tasks::WhenAll(std::move(leaving));
    co_await left;
    co_await Platform::Engine::Delay(pause);
    // Runs while the old panel is hidden and the new one not yet shown. The test is needed because
    // calling an empty std::function throws.
    if (between) {
        between();
    }
    std::vector<Platform::Task<void>> coming;
    coming.push_back(frame.SetNavigation(page.navigation, page.page, page.hint));
    coming.push_back(to.Show());
    Platform::Task<void> came = Platform::Tasks::WhenAll(std::move(coming));
    co_await came;
    ::VRDA::UI::Project::SceneRoot::I()->SetEnableTouch(true);
}

void SetEntrustDialog(Common::Dialog::DoubleButtonDialog& dialog,
                      FightOrganizationConFirmationUIPanel& panel) {
    // A pointer lets the callbacks capture the address by value instead of copying the dialog. The
    // dialog and the panel must both outlive these callbacks.
    Common::Dialog::DoubleButtonDialog* shown = &dialog;
    dialog.SetTitle("おまかせ編成確認");
    dialog.SetMessage("表示中のチームをおまかせで編成します。よろしいですか？");
    dialog.SetLeftButtonText("閉じる");
    dialog.SetRightButtonText("確認");
    dialog.RegisterClickLeftButtonCallback([shown]() -> Platform::Task<void> {
        shown->Close();
        return Platform::Tasks::CompletedTask();
    });
    dialog.RegisterClickRightButtonCallback([shown, confirmation = &panel]() -> Platform::Task<void> {
        // Closing is passed as the action, so the dialog stays open during the server call and
        // closes after it, on failure too.
        return confirmation->OnClickEntrust([shown]() -> Platform::Task<void> {
            shown->Close();
            return Platform::Tasks::CompletedTask();
        });
    });
    // The panel hands this on to its team group at once, so its parts must already be set.
    panel.RegisterAutoOrganizationCallback([shown]() -> Platform::Task<void> {
        shown->Open();
        return Platform::Tasks::CompletedTask();
    });
}

}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
