#pragma once

namespace VRDA::UI::Layout {

// Registers every template and scene builder of the client with the running frame loop's template
// registry (which belongs to the loop, so this runs after boot). Each group of screens and widgets
// keeps its own registration function; this calls them all.
void RegisterAll();

}  // namespace VRDA::UI::Layout
