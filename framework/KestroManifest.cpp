#include "framework/Kestro.h"

namespace KestroFramework {

void Kestro::InitializeAppManifest() {}

}  // namespace KestroFramework
