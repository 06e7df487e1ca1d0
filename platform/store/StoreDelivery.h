#pragma once

#include "platform/core/UniqueFunction.h"

namespace Platform::Store {

// Runs fn on a later turn of the calling thread's synchronisation context; with none (a tool's
// process), at once.
void DeliverLater(UniqueFunction<void()> fn);

}  // namespace Platform::Store
