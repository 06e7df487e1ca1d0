#pragma once

namespace VRDA::UI::Layout::StandIn {

// Registers the stand-in scene under every scene code that has no scene yet. Called after every
// group has registered its own screens, so that a built screen always wins over the stand-in.
void RegisterStandInScenes();

}  // namespace VRDA::UI::Layout::StandIn
