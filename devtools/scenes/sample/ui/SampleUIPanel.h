#pragma once

#include "ui/shell/common/UIPanelBase.h"

namespace VRDA::UI::Scene::Sample::UI {

// The sample scene's slide-in panel: the shared panel's show and hide, nothing of its own.
class SampleUIPanel final : public VRDA::UI::Common::UIPanelBase {};

}  // namespace VRDA::UI::Scene::Sample::UI
