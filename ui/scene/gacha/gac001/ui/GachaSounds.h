#pragma once

namespace VRDA::UI::Scene::Gacha::GAC001::UI {

// The page and banner arrows' sound, through the scene root's sound manager (silent without one).
void PlayChangeSound();

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI
