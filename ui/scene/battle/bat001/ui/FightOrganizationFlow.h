#pragma once

#include <chrono>
#include <functional>

#include "platform/async/Task.h"
#include "ui/scene/common/Navigation.h"

namespace VRDA::UI::Common {
class UIPanelBase;
}
namespace VRDA::UI::Scene::Common {
class HeaderFooterController;
}
namespace VRDA::UI::Scene::Common::Dialog {
class DoubleButtonDialog;
}

// What the fight list and the intruder fight entry share around the fight organisation panels.
namespace VRDA::UI::Scene::Battle::BAT001::UI {

class FightOrganizationConFirmationUIPanel;

// A page of the frame's navigation bar.
struct NavigationPage {
    Common::Navigation::NavigationType navigation;
    Common::Navigation::PageType page;
    Common::Navigation::NaviType hint = Common::Navigation::NaviType::None;
};

// The second half of every panel change, under the touch mask its caller raised: the navigation bar
// and the old panel go, a pause, between (when given), then the new panel and its navigation bar
// come, and the mask comes down.
Platform::Task<void> SwapPanels(Common::HeaderFooterController& frame, ::VRDA::UI::Common::UIPanelBase& from,
                                ::VRDA::UI::Common::UIPanelBase& to, NavigationPage page,
                                std::chrono::milliseconds pause, std::function<void()> between = {});

// The entrust dialog's texts and buttons: the confirmation panel's entrust button opens it, its
// right button has the panel fill the team shown and then closes it, its left button only closes it.
void SetEntrustDialog(Common::Dialog::DoubleButtonDialog& dialog,
                      FightOrganizationConFirmationUIPanel& panel);

}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
