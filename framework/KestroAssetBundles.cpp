#include "framework/Kestro.h"

namespace KestroFramework {

void Kestro::InitializeAssetBundleFeature() {}

}  // namespace KestroFramework
