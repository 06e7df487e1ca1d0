#pragma once

namespace VRDA::UI::Scene::Common {

// The common tap sound of the frame's buttons, through the scene root's sound manager (silent
// without one).
void PlayTapSound();

}  // namespace VRDA::UI::Scene::Common
