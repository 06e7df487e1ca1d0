#include "ui/layout/Layouts.h"

namespace VRDA::UI::Layout {

void RegisterAll() {
    // One line per group, in the order the groups are built.
}

}  // namespace VRDA::UI::Layout
