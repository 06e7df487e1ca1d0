/*
 * Provides a maintenance routine that finishes at once and the setter that replaces the stored
 * action.
 */
#include "framework/Kestro.h"

namespace KestroFramework {

Kestro::Routine Kestro::DefaultOnMaintenance() {
    co_return;
}

void Kestro::Maintenance_SetOnMaintenance(std::function<Routine()> action) {
    Require().onMaintenanceAction = std::move(action);
}

}  // namespace KestroFramework
